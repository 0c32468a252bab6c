/*
 * Builds the one shared QApplication and, for each test, a shown 625 by 425 viewer holding the
 * label document. The paint counters are zeroed after the start-up paints have settled, so each
 * test counts only the paints it causes.
 */
#include "ViewerFixture.h"

#include <QPainter>
#include <QTest>

namespace kalvora::testing {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "surface_viewer_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

ViewerTest::ViewerTest()
{
    // The application must exist before any widget is made.
    application();
    view = std::make_unique<TBlockViewer>();
    view->resize(625, 425);
    view->SetDocument(labelDocument());
    view->setOnPaint([this](TBlockViewer&, QPainter& painter, const FloatRect&) {
        ++bufferPaints;
        lastPaintClipped = painter.hasClipping();
    });
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->ResetView();
    settle();
    // Zeroed only after settling, so the start-up paints are not counted.
    bufferPaints = 0;
    // Installed last, for the same reason: the window counter starts at 0.
    view->viewport()->installEventFilter(&windowPaints);
}

void ViewerTest::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace kalvora::testing
