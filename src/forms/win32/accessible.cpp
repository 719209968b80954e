// A control's accessible object as Windows makes it, with its name, role or
// description replaced. Windows asks a window for it (WM_GETOBJECT) only when an
// accessibility client asks, so the libraries that serve it are loaded
// then, and a program nobody reads pays nothing for them.

#include "forms/win32/accessible.h"

#include <initguid.h>

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <memory>
#include <utility>

#include "forms/win32/fatal.h"

namespace forms::win32 {

namespace {

template <typename Function>
Function function(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name))) : nullptr;
}

// Made on the windows' thread, at the first question a client asks.
struct AccessibilityLibrary {
    HMODULE ole = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HMODULE oleacc = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HMODULE oleaut = LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    decltype(&CoInitializeEx) initializeCom = function<decltype(&CoInitializeEx)>(ole, "CoInitializeEx");
    decltype(&CreateStdAccessibleObject) standardObject = function<decltype(&CreateStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
    decltype(&LresultFromObject) resultFrom = function<decltype(&LresultFromObject)>(oleacc, "LresultFromObject");
    decltype(&SysAllocString) allocString = function<decltype(&SysAllocString)>(oleaut, "SysAllocString");
    // LresultFromObject hands the object out through COM's marshalling
    // (it answers what CoMarshalInterface answers), which works only on a
    // thread that has initialised COM: an accessibility server initialises
    // it before it answers WM_GETOBJECT. This thread, which owns the
    // windows and runs their messages, is a single-threaded apartment, as
    // a thread with windows must be; never uninitialised, as it lives as
    // long as the program. S_FALSE: it was already.
    bool comInitialised = initializeCom && SUCCEEDED(initializeCom(nullptr, COINIT_APARTMENTTHREADED));

    bool loaded() const { return comInitialised && standardObject && resultFrom && allocString; }
};

const AccessibilityLibrary& library()
{
    static const AccessibilityLibrary loaded;
    return loaded;
}

bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// What a control's subclass tells, shared with every object handed out for
// it: a client may hold one long after the control was destroyed.
struct SharedOverrides {
    ReaderOverrides readerOverrides;
    std::atomic<bool> controlGone = false;
};

constexpr UINT_PTR overridesSubclassId = 2; // the subclass's

// Everything is the standard object's but what is told in its place, and
// nothing once the control is gone.
class OverridingAccessible final : public IAccessible {
public:
    OverridingAccessible(IAccessible* standard, std::shared_ptr<const SharedOverrides> shared) : standard_(standard), shared_(std::move(shared)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (gone())
            return CO_E_OBJNOTCONNECTED;
        if (!isSelf(child) || shared_->readerOverrides.name.empty())
            return standard_->get_accName(child, name);
        return answerText(shared_->readerOverrides.name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (gone())
            return CO_E_OBJNOTCONNECTED;
        if (!isSelf(child) || !shared_->readerOverrides.description)
            return standard_->get_accDescription(child, description);
        return answerText(*shared_->readerOverrides.description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (gone())
            return CO_E_OBJNOTCONNECTED;
        if (!isSelf(child) || !shared_->readerOverrides.role)
            return standard_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = shared_->readerOverrides.role;
        return S_OK;
    }

    // The rest is the standard object's while the control lives.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return relay(&IAccessible::GetTypeInfoCount, n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return relay(&IAccessible::GetTypeInfo, i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT n, LCID l, DISPID* ids) override
    {
        return relay(&IAccessible::GetIDsOfNames, iid, names, n, l, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID l, WORD flags, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e, UINT* a) override
    {
        return relay(&IAccessible::Invoke, id, iid, l, flags, p, r, e, a);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return relay(&IAccessible::get_accParent, p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return relay(&IAccessible::get_accChildCount, n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return relay(&IAccessible::get_accChild, c, d); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override { return relay(&IAccessible::get_accValue, c, v); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override { return relay(&IAccessible::get_accState, c, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return relay(&IAccessible::get_accHelp, c, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override { return relay(&IAccessible::get_accHelpTopic, f, c, t); }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override { return relay(&IAccessible::get_accKeyboardShortcut, c, k); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override { return relay(&IAccessible::get_accFocus, c); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override { return relay(&IAccessible::get_accSelection, c); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override { return relay(&IAccessible::get_accDefaultAction, c, a); }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return relay(&IAccessible::accSelect, f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override
    {
        return relay(&IAccessible::accLocation, x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override { return relay(&IAccessible::accNavigate, d, s, e); }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override { return relay(&IAccessible::accHitTest, x, y, c); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return relay(&IAccessible::accDoDefaultAction, c); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return relay(&IAccessible::put_accName, c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return relay(&IAccessible::put_accValue, c, v); }

private:
    ~OverridingAccessible() { standard_->Release(); }

    bool gone() const { return shared_->controlGone; }

    template <typename Method, typename... Args>
    HRESULT relay(Method method, Args... args)
    {
        return gone() ? CO_E_OBJNOTCONNECTED : (standard_->*method)(args...);
    }

    static HRESULT answerText(const std::wstring& text, BSTR* answer)
    {
        if (!answer)
            return E_POINTER;
        *answer = library().allocString(text.c_str());
        return *answer ? S_OK : E_OUTOFMEMORY;
    }

    LONG references_ = 1;
    IAccessible* standard_;
    std::shared_ptr<const SharedOverrides> shared_;
};

LRESULT CALLBACK overridesSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    auto* shared = reinterpret_cast<std::shared_ptr<SharedOverrides>*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, overridesSubclass, id);
        (*shared)->controlGone = true;
        delete shared;
    } else if (message == WM_GETOBJECT && LONG(lParam) == OBJID_CLIENT && library().loaded()) {
        IAccessible* standard = nullptr;
        if (SUCCEEDED(library().standardObject(hwnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard)))) {
            auto* overriding = new OverridingAccessible(standard, *shared);
            const LRESULT result = library().resultFrom(IID_IAccessible, wParam, overriding);
            overriding->Release();
            return result;
        }
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace

std::shared_ptr<ReaderOverrides> tellScreenReaders(HWND control, ReaderOverrides overrides)
{
    auto shared = std::make_shared<SharedOverrides>();
    shared->readerOverrides = std::move(overrides);
    std::shared_ptr<ReaderOverrides> kept(shared, &shared->readerOverrides);
    // The subclass's own, deleted as the control is destroyed; a failure here is fatal.
    checked(SetWindowSubclass(control, overridesSubclass, overridesSubclassId, DWORD_PTR(new std::shared_ptr<SharedOverrides>(std::move(shared)))),
            "cannot tell screen readers of a control");
    return kept;
}

void retellDescription(HWND control, ReaderOverrides& overrides, std::wstring description)
{
    if (overrides.description == description)
        return;
    overrides.description = std::move(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace forms::win32
