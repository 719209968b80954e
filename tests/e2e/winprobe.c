/*
 * winprobe: what Windows itself says of the visible top-level windows on
 * the desktop, one line each, for the end-to-end tests of the Windows
 * program under Wine:
 *
 *   TITLE|outer X Y W H|client X Y W H|taskbar 0/1|tool 0/1|owner none/hidden/TITLE|active 0/1|focus CLASS TEXT
 *
 * "taskbar" is the shell's rule: a visible window is listed unless it is a
 * tool window or has an owner, and for all that if it asks to be.
 *
 * "winprobe names" prints instead what a screen reader is told of each of
 * those windows and of each of its controls, as a client of the
 * accessibility API:
 *
 *   TITLE|window|DESCRIPTION|ROLE
 *   TITLE|CLASS|NAME|ROLE
 *
 * "winprobe keep TITLE" keeps the accessible object of that window, as a
 * screen reader does, and asks it for its description, name and role when
 * it starts and again after each line it reads, until its input ends:
 *
 *   ANSWER NAME|ROLE|DESCRIPTION
 *   failed 0xHRESULT
 *
 * "winprobe listen" follows what a screen reader follows, the focus and
 * the active window of every other process, one line each as they come:
 *
 *   focused CLASS TEXT
 *   foreground TITLE
 *   mark N
 *
 * "winprobe settle TITLE N" waits until the thread of that window has
 * done all it was doing, then sends a mark N the listener tells after
 * everything that thread told before: the end of a step.
 */
#define COBJMACROS
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>
#include <initguid.h>
#include <oleacc.h>

static void text_of(HWND hwnd, char *text, int size)
{
    text[0] = 0;
    if (hwnd)
        GetWindowTextA(hwnd, text, size);
}

static BOOL CALLBACK print_window(HWND hwnd, LPARAM unused)
{
    (void)unused;
    char title[256], owner_title[256] = "", focus_class[64] = "", focus_text[256] = "";
    if (!IsWindowVisible(hwnd) || !GetWindowTextA(hwnd, title, sizeof title))
        return TRUE;
    RECT outer, client;
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    const LONG_PTR ex = GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    if (!owner)
        strcpy(owner_title, "none");
    else if (!IsWindowVisible(owner))
        strcpy(owner_title, "hidden");
    else
        text_of(owner, owner_title, sizeof owner_title);
    const int taskbar = (ex & WS_EX_APPWINDOW) || (!(ex & WS_EX_TOOLWINDOW) && !owner);
    GUITHREADINFO gui = {sizeof gui};
    if (GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, NULL), &gui) && gui.hwndFocus && GetAncestor(gui.hwndFocus, GA_ROOT) == hwnd) {
        GetClassNameA(gui.hwndFocus, focus_class, sizeof focus_class);
        text_of(gui.hwndFocus, focus_text, sizeof focus_text);
    }
    printf("%s|outer %ld %ld %ld %ld|client %ld %ld %ld %ld|taskbar %d|tool %d|owner %s|active %d|focus %s %s\n", title, outer.left,
           outer.top, outer.right - outer.left, outer.bottom - outer.top, origin.x, origin.y, client.right, client.bottom, taskbar,
           (ex & WS_EX_TOOLWINDOW) != 0, owner_title, GetForegroundWindow() == hwnd, focus_class, focus_text);
    return TRUE;
}

static BOOL CALLBACK print_name(HWND control, LPARAM title)
{
    char class_name[64], role_text[64] = "";
    IAccessible *accessible = NULL;
    BSTR name = NULL;
    VARIANT self, role;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VariantInit(&role);
    GetClassNameA(control, class_name, sizeof class_name);
    if (SUCCEEDED(AccessibleObjectFromWindow(control, OBJID_CLIENT, &IID_IAccessible, (void **)&accessible))) {
        IAccessible_get_accName(accessible, self, &name);
        if (SUCCEEDED(IAccessible_get_accRole(accessible, self, &role)) && role.vt == VT_I4)
            GetRoleTextA(role.lVal, role_text, sizeof role_text);
        IAccessible_Release(accessible);
    }
    printf("%s|%s|%ls|%s\n", (const char *)title, class_name, name ? name : L"", role_text);
    SysFreeString(name);
    return TRUE;
}

static BOOL CALLBACK print_names(HWND hwnd, LPARAM unused)
{
    (void)unused;
    char title[256];
    IAccessible *accessible = NULL;
    BSTR description = NULL;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    if (!IsWindowVisible(hwnd) || !GetWindowTextA(hwnd, title, sizeof title))
        return TRUE;
    char role_text[64] = "";
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, &IID_IAccessible, (void **)&accessible))) {
        IAccessible_get_accDescription(accessible, self, &description);
        if (SUCCEEDED(IAccessible_get_accRole(accessible, self, &role)) && role.vt == VT_I4)
            GetRoleTextA(role.lVal, role_text, sizeof role_text);
        IAccessible_Release(accessible);
    }
    printf("%s|window|%ls|%s\n", title, description ? description : L"", role_text);
    SysFreeString(description);
    EnumChildWindows(hwnd, print_name, (LPARAM)title);
    return TRUE;
}

/* One answer of a kept object: its name, role and description, or the
 * first failure. */
static void ask(IAccessible *accessible)
{
    VARIANT self, role;
    BSTR name = NULL, description = NULL;
    char role_text[64] = "";
    HRESULT result;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VariantInit(&role);
    if (FAILED(result = IAccessible_get_accDescription(accessible, self, &description)) ||
        FAILED(result = IAccessible_get_accName(accessible, self, &name)) ||
        FAILED(result = IAccessible_get_accRole(accessible, self, &role))) {
        printf("failed 0x%08lX\n", (unsigned long)result);
    } else {
        if (role.vt == VT_I4)
            GetRoleTextA(role.lVal, role_text, sizeof role_text);
        printf("answer %ls|%s|%ls\n", name ? name : L"", role_text, description ? description : L"");
    }
    fflush(stdout);
    SysFreeString(name);
    SysFreeString(description);
}

static int keep(const char *title)
{
    IAccessible *accessible = NULL;
    char line[256];
    const HWND hwnd = FindWindowA(NULL, title);
    CoInitialize(NULL);
    if (!hwnd || FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, &IID_IAccessible, (void **)&accessible))) {
        printf("no accessible window %s\n", title);
        return 1;
    }
    ask(accessible);
    while (fgets(line, sizeof line, stdin))
        ask(accessible);
    IAccessible_Release(accessible);
    return 0;
}

/* Beyond the system's events: the first an OEM may define. */
#define MARK_EVENT 0x0101

static void CALLBACK heard(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object, LONG child, DWORD thread, DWORD time)
{
    char class_name[64] = "", text[256] = "";
    (void)hook, (void)thread, (void)time;
    if (event == MARK_EVENT) {
        printf("mark %ld\n", (long)child);
    } else if (event == EVENT_OBJECT_FOCUS && object == OBJID_CLIENT) {
        GetClassNameA(hwnd, class_name, sizeof class_name);
        text_of(hwnd, text, sizeof text);
        printf("focused %s %s\n", class_name, text);
    } else if (event == EVENT_SYSTEM_FOREGROUND) {
        text_of(hwnd, text, sizeof text);
        printf("foreground %s\n", text);
    }
    fflush(stdout);
}

static int listen_to_focus(void)
{
    MSG message;
    if (!SetWinEventHook(EVENT_SYSTEM_FOREGROUND, MARK_EVENT, NULL, heard, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS) ||
        !SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, NULL, heard, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
        printf("cannot listen\n");
        return 1;
    }
    printf("listening\n");
    fflush(stdout);
    while (GetMessageA(&message, NULL, 0, 0) > 0)
        DispatchMessageA(&message);
    return 0;
}

static int settle(const char *title, long mark)
{
    DWORD_PTR answer;
    const HWND hwnd = FindWindowA(NULL, title);
    /* A message sent is answered when the thread next asks for one: once
     * what it was doing is done, and again after anything that queued. */
    for (int i = 0; i < 2; ++i)
        if (!hwnd || !SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer)) {
            printf("no answer from %s\n", title);
            return 1;
        }
    const HWND own = CreateWindowA("STATIC", "winprobe mark", 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL);
    NotifyWinEvent(MARK_EVENT, own, OBJID_CLIENT, mark);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc > 2 && strcmp(argv[1], "keep") == 0)
        return keep(argv[2]);
    if (argc > 1 && strcmp(argv[1], "listen") == 0)
        return listen_to_focus();
    if (argc > 3 && strcmp(argv[1], "settle") == 0)
        return settle(argv[2], atol(argv[3]));
    if (argc > 1 && strcmp(argv[1], "names") == 0) {
        CoInitialize(NULL);
        EnumWindows(print_names, 0);
    } else {
        EnumWindows(print_window, 0);
    }
    return 0;
}
