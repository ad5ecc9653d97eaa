// Up to ten values, carried without an allocation.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

// All ten slots exist from the start, so T needs a default constructor.
template <class T>
class StructArray {
public:
    static constexpr int kSlots = 10;

    // An eleventh value is refused at compile time. Slots without a value hold a default T.
    template <class... Values>
        requires(sizeof...(Values) <= kSlots)
    explicit StructArray(const Values&... values) : _slots{T(values)...}, _length(sizeof...(Values)) {}

    int Length() const { return _length; }
    // The span points into this object and must not outlive it.
    std::span<const T> Values() const { return std::span(_slots).first(_length); }
    // Reads stop at the length, while Set reaches every slot: with two values, Set(2, v) works but
    // [2] still throws.
    const T& operator[](int index) const { return _slots[Checked(index, _length)]; }
    // Any slot may be written; the length stays.
    void Set(int index, T value) { _slots[Checked(index, kSlots)] = std::move(value); }

private:
    int Checked(int index, int end) const {
        if (index < 0 || index >= end) throw std::out_of_range(std::to_string(index) + " > " + std::to_string(_length));
        return index;
    }

    std::array<T, kSlots> _slots;
    int _length;
};
