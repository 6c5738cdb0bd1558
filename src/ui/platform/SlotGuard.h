#pragma once
// Every handler connected to a Qt signal runs through Guarded: an exception that leaves
// the handler is caught here and shown in the message box, never left to Qt's loop.

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Shows "Błąd programu." with the exception's text.
void ReportHandlerException(const char* What);

template <class F>
auto Guarded(F Handler)
{
    // A handler may take the signal's arguments or none of them.
    return [Handler = std::move(Handler)](auto&&... Args) mutable {
        try {
            if constexpr (std::is_invocable_v<F&, decltype(Args)...>)
                Handler(std::forward<decltype(Args)>(Args)...);
            else
                Handler();
        } catch (const std::exception& e) {
            ReportHandlerException(e.what());
        } catch (...) {
            ReportHandlerException("");
        }
    };
}
