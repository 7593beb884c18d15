/*
 * Only the constructor is written here; moc generates the signal bodies.
 */
#include "common/worker_signals.h"

WorkerSignals::WorkerSignals(QObject *parent) : QObject(parent) {}
