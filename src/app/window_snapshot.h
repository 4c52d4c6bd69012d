#pragma once

#include <QString>

class QQmlApplicationEngine;

namespace lexavo {

/// Saves a picture of the application's first window once it has drawn, then quits:
/// the headless preview for machines without a display.
void scheduleWindowSnapshot(QQmlApplicationEngine &engine, const QString &path, int delayMs);

} // namespace lexavo
