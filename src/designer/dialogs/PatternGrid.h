#pragma once

#include <QColor>
#include <QWidget>

namespace kalvora::dialogs {

// The 53 hatch patterns as samples 9 to a row, in the fore colour on the back colour; a click
// chooses one (cell index = column + row x 9), framed in sky blue.
class PatternGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 9;
    explicit PatternGrid(QWidget* parent = nullptr);

    int pattern() const { return m_pattern; }
    void setPattern(int pattern);
    void setColors(const QColor& fore, const QColor& back);
    QRect cellRect(int pattern) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_pattern = 0;
    QColor m_fore = Qt::black;
    QColor m_back = Qt::white;
};

} // namespace kalvora::dialogs
