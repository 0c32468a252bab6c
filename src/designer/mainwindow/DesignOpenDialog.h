#pragma once

#include <QFileDialog>

class QLabel;

namespace kalvora::app {

class LabelPreview;

// True for a path whose name contains ".BED" in upper case and that exists as a file.
bool isPreviewableDesign(const QString& path);

// The open dialog for designs: filter "Etiket", 100 pixels wider than usual, with a preview of the
// selected design (its size and description) on the right.
class TBEOpen : public QFileDialog {
    Q_OBJECT
public:
    explicit TBEOpen(QWidget* parent = nullptr, const QString& folder = QString());

    // The panel's texts for a loaded preview.
    const QLabel* sizesLabel() const { return m_sizes; }
    const QLabel* descriptionLabel() const { return m_description; }
    const LabelPreview* preview() const { return m_preview; }

    // Loads `path` into the preview, or empties it when the file is not a readable design.
    void showPreview(const QString& path);

private:
    QWidget* buildPanel();

    LabelPreview* m_preview = nullptr;
    QLabel* m_sizes = nullptr;
    QLabel* m_description = nullptr;
};

} // namespace kalvora::app
