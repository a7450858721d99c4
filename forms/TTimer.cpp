#include "TTimer.h"

#include <QTimer>

namespace forms {

TTimer::TTimer() : FTimer(std::make_unique<QTimer>()) {
    FTimer->setInterval(1000);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] {
        if (OnTimer)
            OnTimer();
    });
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int Milliseconds) { FTimer->setInterval(Milliseconds > 0 ? Milliseconds : 1); }

int TTimer::Interval() const { return FTimer->interval(); }

void TTimer::SetEnabled(bool Enabled) {
    if (Enabled && !FTimer->isActive())
        FTimer->start();
    else if (!Enabled)
        FTimer->stop();
}

bool TTimer::Enabled() const { return FTimer->isActive(); }

}  // namespace forms
