#pragma once
// A multi-byte number inside the packed element record. Most such fields lie at odd
// offsets, so they are held as bytes and read and written through memcpy: a reference
// to the number itself would be misaligned (undefined behaviour, and a crash wherever the
// compiler assumes alignment). The value converts implicitly to T and assigns from T, so
// fields read like plain numbers; `const double& x = p.Width` binds to a safe copy.

#include <cstring>
#include <type_traits>

template <class T>
struct Unaligned {
    static_assert(std::is_arithmetic_v<T>);

    unsigned char Bytes[sizeof(T)];

    T Get() const
    {
        T v;
        std::memcpy(&v, Bytes, sizeof v);
        return v;
    }
    void Set(T v) { std::memcpy(Bytes, &v, sizeof v); }

    operator T() const { return Get(); }
    Unaligned& operator=(T v)
    {
        Set(v);
        return *this;
    }
    Unaligned& operator+=(T v) { return *this = T(Get() + v); }
    Unaligned& operator-=(T v) { return *this = T(Get() - v); }
    Unaligned& operator*=(T v) { return *this = T(Get() * v); }
    Unaligned& operator/=(T v) { return *this = T(Get() / v); }
    Unaligned& operator++() { return *this = T(Get() + 1); }
    Unaligned& operator--() { return *this = T(Get() - 1); }
    T operator++(int)
    {
        const T old = Get();
        *this = T(old + 1);
        return old;
    }
    T operator--(int)
    {
        const T old = Get();
        *this = T(old - 1);
        return old;
    }
};

static_assert(sizeof(Unaligned<double>) == 8 && alignof(Unaligned<double>) == 1);
static_assert(std::is_trivially_copyable_v<Unaligned<double>>);
static_assert(std::is_standard_layout_v<Unaligned<double>>);
static_assert(std::is_aggregate_v<Unaligned<double>>);
