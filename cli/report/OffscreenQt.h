#pragma once
// The Qt application that kolvaro-calc's report pages are drawn in: offscreen unless
// QT_QPA_PLATFORM says otherwise, with Qt's own notes kept off standard error.

#include <memory>

class QGuiApplication;

namespace Kolvaro {

// Starts Qt for drawing; keep the result while pages are drawn. Once per process.
std::unique_ptr<QGuiApplication> StartOffscreenQt();

} // namespace Kolvaro
