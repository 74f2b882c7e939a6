#pragma once

// A stand-in for the random stream in tests of the ion run's rules.

#include "ionrun.h"

#include <stdexcept>
#include <vector>

namespace ms::test {

/// A stand-in for the random stream that returns scripted values. Once the script is used up
/// it answers `fallback` and notes that the rule asked for more draws than scripted; a rule
/// that keeps drawing far beyond the script fails the test instead of hanging it.
class ScriptedDraw {
public:
    explicit ScriptedDraw(std::vector<int> values = {}, int fallback = 0) {
        reset(std::move(values), fallback);
    }

    /// Starts a new script, keeping the storage of the old one.
    void reset(std::vector<int> values, int fallback = 0) {
        values_ = std::move(values);
        fallback_ = fallback;
        next_ = 0;
        ranges.clear();
        overrun = false;
    }

    int operator()(int n) {
        ranges.push_back(n);
        if (next_ < values_.size())
            return values_[next_++];
        overrun = true;
        if (ranges.size() > values_.size() + 1000)
            throw std::runtime_error("the rule keeps drawing");
        return fallback_;
    }
    ms::DrawFunction function() {
        return [this](int n) {
            return (*this)(n);
        };
    }

    std::vector<int> ranges; ///< the n of every draw, in order
    bool overrun = false;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
    int fallback_ = 0;
};

} // namespace ms::test
