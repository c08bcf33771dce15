#pragma once
// Timing of several cases in one run, interleaved: every round runs each case
// once, in an order that rotates from round to round, so that machine noise
// (other processes, frequency changes, cache state) falls on all cases alike.
// A case's figure is the median over the rounds of its time per operation.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class Interleaved {
public:
    struct Case {
        std::string name;
        // Brings the program into the case's state; not timed.
        std::function<void()> prepare;
        // One operation; timed in batches.
        std::function<void()> operation;
        // If set, runs untimed before each operation, which is then timed alone.
        std::function<void()> beforeEach;
        std::vector<double> samples; // microseconds per operation
    };

    // Cases whose name lacks this text are left out; the first case always stays.
    void keepOnly(std::string text) { only_ = std::move(text); }

    void add(std::string name, std::function<void()> prepare, std::function<void()> operation,
             std::function<void()> beforeEach = {})
    {
        if (!cases_.empty() && name.find(only_) == std::string::npos)
            return;
        cases_.push_back({std::move(name), std::move(prepare), std::move(operation), std::move(beforeEach), {}});
    }

    // rounds rounds of batch operations per case, after one untimed warm-up batch each.
    void run(int rounds, int batch)
    {
        for (Case& c : cases_) {
            c.prepare();
            timeBatch(c, batch);
        }
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t k = 0; k < cases_.size(); ++k) {
                Case& c = cases_[(k + static_cast<std::size_t>(round)) % cases_.size()];
                c.prepare();
                c.samples.push_back(timeBatch(c, batch));
            }
        }
    }

    const std::vector<Case>& cases() const { return cases_; }

    // The value below which the fraction q of the samples lie (0.5: the median).
    static double quantile(std::vector<double> samples, double q)
    {
        if (samples.empty())
            return 0;
        std::sort(samples.begin(), samples.end());
        const double at = q * static_cast<double>(samples.size() - 1);
        const auto low = static_cast<std::size_t>(at);
        const std::size_t high = std::min(low + 1, samples.size() - 1);
        const double part = at - static_cast<double>(low);
        return samples[low] * (1 - part) + samples[high] * part;
    }

private:
    // Runs batch operations of the case; answers the microseconds per operation.
    static double timeBatch(Case& c, int batch)
    {
        using Clock = std::chrono::steady_clock;
        Clock::duration timed{};
        if (!c.beforeEach) {
            const auto start = Clock::now();
            for (int i = 0; i < batch; ++i)
                c.operation();
            timed = Clock::now() - start;
        } else {
            for (int i = 0; i < batch; ++i) {
                c.beforeEach();
                const auto start = Clock::now();
                c.operation();
                timed += Clock::now() - start;
            }
        }
        return std::chrono::duration<double, std::micro>(timed).count() / batch;
    }

    std::vector<Case> cases_;
    std::string only_;
};
