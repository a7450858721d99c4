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

void TTimer::SetEnabled(bool Enabled) {
    if (Enabled)
        FTimer->start();
    else
        FTimer->stop();
}

bool TTimer::Enabled() const { return FTimer->isActive(); }

}  // namespace forms
