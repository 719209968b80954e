#pragma once

// GDI objects owned by whoever holds them, deleted when they go.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms::win32 {

struct GdiDelete {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <typename Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDelete>;

struct IconDelete {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDelete>;

} // namespace forms::win32
