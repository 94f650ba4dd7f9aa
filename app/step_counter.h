// A step counter: empty until its step's first tick, then a 16-bit integer.
#pragma once

#include <cstdint>
#include <optional>

class StepCounter {
public:
    StepCounter() = default;
    StepCounter(std::int16_t value) : value_(value) {}

    bool isEmpty() const { return !value_.has_value(); }

    // In arithmetic and as a frame index, empty counts as 0.
    operator std::int16_t() const { return value_.value_or(0); }

    // Compared with a frame count, empty equals none.
    friend bool operator==(const StepCounter& counter, int frameCount)
    {
        return counter.value_ && *counter.value_ == frameCount;
    }

    friend StepCounter operator+(const StepCounter& counter, int addend)
    {
        return StepCounter(static_cast<std::int16_t>(std::int16_t(counter) + addend));
    }

private:
    std::optional<std::int16_t> value_;
};
