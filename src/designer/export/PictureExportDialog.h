#pragma once

#include "designer/export/PictureExport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kalvora::app {

// The picture export dialog: the target file ("Gözat" opens a save dialog), the resolution
// ("Ekran", "Yazıcı" or "Diğer" typed in) and the drawing quality.
class Tresimkaydetform : public QDialog {
    Q_OBJECT
public:
    // `screenDpi` and `printerDpi` are what "Ekran" and "Yazıcı" stand for.
    Tresimkaydetform(int screenDpi, int printerDpi, QWidget* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& path);
    // The chosen resolution (the screen's when "Diğer" holds no number) and smoothing.
    PictureOptions options() const;

private:
    void browse();

    int m_screenDpi;
    int m_printerDpi;
    QLineEdit* m_file = nullptr;
    QRadioButton* m_screen = nullptr;
    QRadioButton* m_printer = nullptr;
    QRadioButton* m_other = nullptr;
    QLineEdit* m_otherDpi = nullptr;
    QComboBox* m_quality = nullptr;
};

} // namespace kalvora::app
