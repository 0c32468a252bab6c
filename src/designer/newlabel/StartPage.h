#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kalvora::app {

class LabelPreview;

// The wizard's page "Default", "Başlangıç Noktası": a blank label or an existing design, chosen
// with "Seç" and shown in the viewer with its sheet and label size.
class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent = nullptr);

    QRadioButton* bos() const { return m_bos; }
    QRadioButton* varOlan() const { return m_varOlan; }
    QPushButton* sec() const { return m_sec; }
    LabelPreview* viewer() const { return m_viewer; }
    QLabel* sizeCaption() const { return m_sizeCaption; }

    // Loads the design into the viewer, fits it and shows its sizes; false when it cannot be read.
    bool showDesign(const QString& path);

signals:
    void chooseRequested();
    void blankChosen();

private:
    QRadioButton* m_bos = nullptr;
    QRadioButton* m_varOlan = nullptr;
    QPushButton* m_sec = nullptr;
    LabelPreview* m_viewer = nullptr;
    QLabel* m_sizeCaption = nullptr;
};

// "Sayfa Boyutu: W x H" and "Etiket Boyutu: W x H" on two lines, numbers in shortest form.
QString sheetSizeCaption(double sheetWidth, double sheetHeight, double labelWidth, double labelHeight);

} // namespace kalvora::app
