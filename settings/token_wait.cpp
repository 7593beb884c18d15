#include "settings/token_wait.h"

#include "settings/token_loader.h"

#include <QTimer>

TokenWait::TokenWait(TokenLoader *loader, QObject *parent) : QObject(parent), loader_(loader), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &TokenWait::_timed_out);
    connect(loader_, &TokenLoader::read_answered, this, &TokenWait::_look_again);
    // Set in Settings while the upload waits, the token is known without the store.
    connect(loader_, &TokenLoader::token_set, this, &TokenWait::_look_again);
}

void TokenWait::start(int timeout_ms)
{
    waiting_ = true;
    timeout_ms_ = timeout_ms;
    timer_->start(timeout_ms);
    if (loader_->token_known()) {
        // Said from the event loop, as a wait that has to wait would.
        QTimer::singleShot(0, this, &TokenWait::_look_again);
        return;
    }
    loader_->read_again();
}

void TokenWait::cancel()
{
    waiting_ = false;
    timer_->stop();
}

void TokenWait::_look_again()
{
    if (!waiting_)
        return;
    if (loader_->token_known()) {
        cancel();
        Q_EMIT ready();
    } else if (loader_->state() == TokenLoader::State::NotLoaded) {
        cancel();
        Q_EMIT failed(loader_->read_error());
    }
}

void TokenWait::_timed_out()
{
    if (!waiting_)
        return;
    waiting_ = false;
    //: Why the credential store gave no token; shown in brackets after "could not be read from the credential store".
    Q_EMIT failed(tr("it did not answer within %1 s").arg(timeout_ms_ / 1000));
}
