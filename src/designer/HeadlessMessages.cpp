/*
 * Installs a Qt message handler that writes only critical and fatal messages to standard error, in
 * Qt's configured log format.
 */
#include "designer/HeadlessMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace kalvora::app {

namespace {

void onlySevere(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace

void keepToolkitNoticesOffStderr()
{
    qInstallMessageHandler(onlySevere);
}

} // namespace kalvora::app
