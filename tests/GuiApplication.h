#pragma once

// The application object that drawing text and pictures needs; gtest_main makes none. Suites
// that test widgets use WidgetApplication.cpp instead.

#include <QGuiApplication>

namespace kalvora::testing {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "kalvora_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace kalvora::testing
