#pragma once

// A shown view on the offscreen platform, and counters of its paints.

#include "LabelDocument.h"
#include "TestSupport.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockViewer.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kalvora::testing {

QApplication& application();

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest();
    // Lets queued repaint requests and paints run.
    static void settle();

    std::unique_ptr<TBlockViewer> view;
    int bufferPaints = 0;
    bool lastPaintClipped = false;
    PaintCounter windowPaints;
};

} // namespace kalvora::testing
