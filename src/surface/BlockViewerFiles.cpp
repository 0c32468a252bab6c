// Loading and saving the document of TBlockViewer.

#include "surface/BlockViewer.h"

#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"

#include <QIODevice>

namespace kalvora {

// Suppresses painting and layout while a load runs, also when it fails.
class TBlockViewer::Suppression {
public:
    // A counter rather than a flag, so isLoading stays true until the outermost Suppression ends;
    // each constructor is matched by its destructor, also when the read throws.
    explicit Suppression(TBlockViewer& view) : m_view(view) { ++m_view.m_suppress; }
    ~Suppression() { --m_view.m_suppress; }
    Suppression(const Suppression&) = delete;
    Suppression& operator=(const Suppression&) = delete;

private:
    TBlockViewer& m_view;
};

// The old document is freed before the new one is read, so after a failed read the view holds
// none; repaint requests queued during that read are dropped before the exception leaves, and only
// a fully read document is installed.
void TBlockViewer::loadWith(const std::function<void(BlockDocument&)>& read)
{
    {
        Suppression quiet(*this);
        SetDocument(nullptr);
        auto document = std::make_unique<BlockDocument>();
        try {
            read(*document);
        } catch (...) {
            m_pending.clear();
            throw;
        }
        SetDocument(std::move(document));
    }
    // Layout was skipped while loading; the new document may have another size.
    UpdateLayout();
    UpdateScrollBars();
    invalidate();
}

void TBlockViewer::LoadFromFile(const QString& path)
{
    loadWith([&](BlockDocument& d) { fileformat::LoadFromTextFile(d, path); });
}

void TBlockViewer::LoadFromBinaryFile(const QString& path)
{
    loadWith([&](BlockDocument& d) { fileformat::LoadFromBinaryFile(d, path); });
}

void TBlockViewer::LoadFromStream(const QByteArray& text)
{
    loadWith([&](BlockDocument& d) { fileformat::LoadFromTextStream(d, text); });
}

void TBlockViewer::RestoreFromStream(const QByteArray& text)
{
    loadWith([&](BlockDocument& d) { fileformat::LoadFromTextStream(d, text); });
}

bool TBlockViewer::SaveToFile(const QString& path, QString* error) const
{
    // A missing document counts as success, so false only comes from the file writer, which is
    // handed error to fill.
    return !m_document || fileformat::SaveToTextFile(*m_document, path, error);
}

bool TBlockViewer::SaveToBinaryFile(const QString& path, QString* error) const
{
    return !m_document || fileformat::SaveToBinaryFile(*m_document, path, error);
}

void TBlockViewer::SaveToStream(QIODevice& stream) const
{
    // Writes nothing without a document; the result of the stream's write is not checked.
    if (m_document)
        stream.write(fileformat::SaveToTextStream(*m_document));
}

} // namespace kalvora
