#pragma once

#include "Forms.h"

#include <memory>

class QTimer;

namespace forms {

// Runs OnTimer every Interval milliseconds on the window's thread while
// Enabled. Made disabled; the first tick comes one Interval after enabling.
class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer &) = delete;
    TTimer &operator=(const TTimer &) = delete;

    void SetInterval(int Milliseconds);
    int Interval() const;
    void SetEnabled(bool Enabled);
    bool Enabled() const;

    TNotifyEvent OnTimer;

private:
    std::unique_ptr<QTimer> FTimer;
};

}  // namespace forms
