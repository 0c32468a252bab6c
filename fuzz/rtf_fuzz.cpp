// The RTF reader over arbitrary bytes; whatever it reads must write and read back to the same
// RTF.

#include "model/text/rtf/RtfReader.h"
#include "model/text/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "rtf_fuzz";
    static char* argv[] = {name, nullptr};
    // Fuzzing runs without a display.
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)offscreen;
    (void)app;
    QTextDocument document;
    kalvora::readRtf(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), document);
    const QByteArray written = kalvora::writeRtf(document);
    QTextDocument again;
    kalvora::readRtf(written, again);
    if (kalvora::writeRtf(again) != written)
        std::abort();
    return 0;
}
