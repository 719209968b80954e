#pragma once

// The events each kind of control has: the one table that handlers are bound
// by and that every adapter wires its widgets from. An adapter names an event
// as EventOf<Kind>{"Click"}, which does not compile for an event the table
// does not give that kind; a handler name the table does not give is refused
// when its window loads.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "forms/description.h"

namespace forms {

// The window itself is the kind FormDescription, its handlers Form_<event>.
template <typename Kind>
inline constexpr std::span<const std::string_view> eventsOf{};

namespace table {
inline constexpr std::string_view form[] = {"Load", "Unload", "Click"};
inline constexpr std::string_view click[] = {"Click"};
inline constexpr std::string_view timer[] = {"Timer"};
inline constexpr std::string_view gotFocus[] = {"GotFocus"};
} // namespace table

template <>
inline constexpr std::span<const std::string_view> eventsOf<FormDescription> = table::form;
template <>
inline constexpr std::span<const std::string_view> eventsOf<Label> = table::click;
template <>
inline constexpr std::span<const std::string_view> eventsOf<Timer> = table::timer;
template <>
inline constexpr std::span<const std::string_view> eventsOf<CommandButton> = table::click;
template <>
inline constexpr std::span<const std::string_view> eventsOf<TextBox> = table::gotFocus;
// An Image has none.

template <typename Kind>
constexpr bool hasEvent(std::string_view event)
{
    return std::find(eventsOf<Kind>.begin(), eventsOf<Kind>.end(), event) != eventsOf<Kind>.end();
}

// An event of Kind, checked against the table as the adapter is compiled.
template <typename Kind>
struct EventOf {
    std::string_view name;
    // Implicit, so that an adapter writes the event as a plain "Click".
    // cppcheck-suppress noExplicitConstructor
    consteval EventOf(const char* event) : name(event)
    {
        if (!hasEvent<Kind>(name))
            throw "not an event of this kind of control"; // stops the compiler here
    }
};

// The name a handler of this event is bound by: cmdBack_Click, Form_Load.
inline std::string handlerName(std::string_view owner, std::string_view event)
{
    return std::string(owner) + "_" + std::string(event);
}

template <typename Kind>
std::string handlerName(const Kind& control, std::type_identity_t<EventOf<Kind>> event)
{
    return handlerName(control.name, event.name);
}

inline std::string handlerName(const FormDescription&, EventOf<FormDescription> event)
{
    return handlerName("Form", event.name);
}

// Whether a handler of this name has a control and an event in the window.
inline bool bindsToEvent(const FormDescription& form, std::string_view handler)
{
    const auto underscore = handler.find('_');
    if (underscore == std::string_view::npos)
        return false;
    const auto owner = handler.substr(0, underscore);
    const auto event = handler.substr(underscore + 1);
    if (owner == "Form")
        return hasEvent<FormDescription>(event);
    return std::any_of(form.controls.begin(), form.controls.end(), [&](const Control& control) {
        return std::visit(
            [&](const auto& c) { return c.name == owner && hasEvent<std::decay_t<decltype(c)>>(event); }, control);
    });
}

// The handler a window binds under this name, or none.
inline Handler handlerNamed(const Form& form, std::string_view name)
{
    const auto it = std::find_if(form.handlers.begin(), form.handlers.end(), [&](const auto& h) { return h.first == name; });
    return it == form.handlers.end() ? nullptr : it->second;
}

// The first of a window's handlers whose name has no control and event in
// it, or nothing.
inline std::string unboundHandler(const Form& form)
{
    for (const auto& [name, handler] : form.handlers)
        if (!bindsToEvent(form.description, name))
            return name;
    return {};
}

} // namespace forms
