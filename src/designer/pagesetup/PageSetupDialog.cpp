/*
 * Edits the document's paper options: the label grid through the geometry spins on one tab, and
 * the sheet size, label counts, repeat field, paper name and orientation on the other, previewed
 * on a sheet picture. Some edits go straight into the document as they happen (label name, counts,
 * paper choice, orientation), while the grid, sheet size, repeat field and start cell are written
 * only by accept. reload refills every field from the document each time the dialog is shown or
 * activated, with m_loading holding back picture redraws until the fields are filled. Tamam ends
 * with result 1, Vazgeç with 2.
 */
#include "designer/pagesetup/PageSetupDialog.h"

#include "designer/pagesetup/PaperSizes.h"
#include "model/document/BlockDocument.h"
#include "surface/sheet/SheetPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

QComboBox* captionedCombo(QWidget* parent, const QString& caption, const char* objectName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(objectName));
    // trimmed removes only surrounding spaces, so "Etiket Tekrar Alanı : " keeps its colon.
    box->setAccessibleName(caption.trimmed());
    return box;
}

} // namespace

Tn_sayfa::Tn_sayfa(BlockDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_document(document), m_spins(makeGeometrySpins(this))
{
    setWindowTitle(QStringLiteral("Sayfa Ayarları"));
    setObjectName(QStringLiteral("sayfaetiketayarlari"));
    m_etiketAdi = new QLineEdit(this);
    m_etiketAdi->setAccessibleName(QStringLiteral("Etiket Adı :"));
    auto* name = new QFormLayout;
    name->addRow(QStringLiteral("Etiket Adı : "), m_etiketAdi);

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(makeLabelTab(), QStringLiteral("Etiket Boyutları"));
    m_tabs->addTab(makeSheetTab(), QStringLiteral("Sayfa Boyutları"));
    // The dialog opens on the sheet tab.
    m_tabs->setCurrentIndex(1);
    m_picture = new surface::TSayfaOzellikleri(this);
    m_picture->setAccessibleName(QStringLiteral("Etiket Sayfası"));
    m_picture->setTipi(surface::TSekilType::stKoseli);
    m_picture->setFixedSize(m_picture->sizeHint());
    m_kenarGoster = new QCheckBox(QStringLiteral("Kenar Boşluklarını Göster"), this);
    m_kenarGoster->setChecked(true);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_tabs, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_picture);
    right->addWidget(m_kenarGoster);
    right->addStretch();
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addLayout(middle, 1);
    layout->addWidget(makeButtons());
    setMinimumSize(417, 362);
    connectFields();
}

QWidget* Tn_sayfa::makeLabelTab()
{
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    // Groups go two per row: index 0 at (0,0), 1 at (0,1), 2 at (1,0).
    for (int i = 0; i < m_spins.groups.size(); ++i) {
        m_spins.groups[i]->setParent(tab);
        grid->addWidget(m_spins.groups[i], i / 2, i % 2);
    }
    return tab;
}

QWidget* Tn_sayfa::makeSheetTab()
{
    auto* tab = new QWidget(this);
    m_etiketSayisi = countSpin(tab, QStringLiteral("Etiket Sayısı"), "etiketSayisi", 1, 1, 100000);
    m_tekrarlananSayi = countSpin(tab, QStringLiteral("Tekrarlanan Sayı"), "tekrarlananSayi", 1, 1, 3000);
    m_tekrarAlani = captionedCombo(tab, QStringLiteral("Etiket Tekrar Alanı :"), "tekrarAlani");
    m_sayfaGenislik = lengthSpin(tab, QStringLiteral("Genişlik"), "sayfaGenislik", 210, 0.5, 5000);
    m_sayfaYukseklik = lengthSpin(tab, QStringLiteral("Yükseklik"), "sayfaYukseklik", 297, 0.5, 5000);
    m_sayfaAdi = captionedCombo(tab, QStringLiteral("Sayfa Adı"), "sayfaAdi");
    // Names are added in paperSizes() order, so a combo index is also an index into paperSizes(),
    // which choosePaper relies on.
    for (const PaperSize& paper : paperSizes())
        m_sayfaAdi->addItem(QString::fromUtf16(paper.name));
    auto* sheet = new QGroupBox(QStringLiteral("Sayfa"), tab);
    auto* sheetForm = new QFormLayout(sheet);
    sheetForm->addRow(QStringLiteral("Genişlik"), m_sayfaGenislik);
    sheetForm->addRow(QStringLiteral("Yükseklik"), m_sayfaYukseklik);
    sheetForm->addRow(QStringLiteral("Sayfa Adı"), m_sayfaAdi);
    m_dikey = new QRadioButton(QStringLiteral("Dikey"), sheet);
    m_yatay = new QRadioButton(QStringLiteral("Yatay"), sheet);
    m_dikey->setChecked(true);
    auto* directions = new QHBoxLayout;
    directions->addWidget(m_dikey);
    directions->addWidget(m_yatay);
    sheetForm->addRow(directions);
    auto* form = new QFormLayout(tab);
    form->addRow(QStringLiteral("Etiket Sayısı"), m_etiketSayisi);
    form->addRow(QStringLiteral("Tekrarlanan Sayı"), m_tekrarlananSayi);
    form->addRow(QStringLiteral("Etiket Tekrar Alanı :"), m_tekrarAlani);
    form->addRow(sheet);
    return tab;
}

QWidget* Tn_sayfa::makeButtons()
{
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(QStringLiteral("&Vazgeç"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Tn_sayfa::accept);
    // Vazgeç closes with result 2 instead of reject's usual result; Tamam goes through accept,
    // which ends with 1.
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    return box;
}

void Tn_sayfa::connectFields()
{
    // Grid and sheet size edits only redraw the picture; the count spins below also write into the
    // document.
    for (QDoubleSpinBox* spin : m_spins.lengths())
        connect(spin, &QDoubleSpinBox::valueChanged, this, &Tn_sayfa::refreshPicture);
    for (QSpinBox* spin : {m_spins.satir, m_spins.sutun})
        connect(spin, &QSpinBox::valueChanged, this, &Tn_sayfa::refreshPicture);
    for (QDoubleSpinBox* spin : {m_sayfaGenislik, m_sayfaYukseklik})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &Tn_sayfa::refreshPicture);
    for (QSpinBox* spin : {m_etiketSayisi, m_tekrarlananSayi})
        connect(spin, &QSpinBox::valueChanged, this, &Tn_sayfa::writeCounts);
    // textEdited fires only on user typing, so setText in reload and choosePaper does not write
    // back; the label name field and the paper choice both write the document's SayfaAdi.
    connect(m_etiketAdi, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_document.Paper().SayfaAdi = text; });
    // activated fires only for a user choice, not for reload's setCurrentIndex.
    connect(m_sayfaAdi, &QComboBox::activated, this, &Tn_sayfa::choosePaper);
    // clicked rather than toggled, so reload's setChecked does not write the orientation.
    connect(m_dikey, &QRadioButton::clicked, this, [this] { chooseDirection(false); });
    connect(m_yatay, &QRadioButton::clicked, this, [this] { chooseDirection(true); });
    // Clicking the box puts the check back, so it stays checked.
    connect(m_kenarGoster, &QCheckBox::clicked, m_kenarGoster, [this] { m_kenarGoster->setChecked(true); });
}

bool Tn_sayfa::event(QEvent* event)
{
    // Shown, or back in front of another window: the document may have changed meanwhile.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        reload();
    return QDialog::event(event);
}

void Tn_sayfa::setUnitSteps()
{
    const bool millimetres = m_document.unitType() == UnitType::Millimeter;
    QList<QDoubleSpinBox*> lengths = m_spins.lengths();
    lengths << m_sayfaGenislik << m_sayfaYukseklik;
    for (QDoubleSpinBox* spin : lengths) {
        spin->setDecimals(LengthDecimals);
        // Lengths step by 0.5 when the document uses millimetres and by 0.05 in any other unit.
        spin->setSingleStep(millimetres ? 0.5 : 0.05);
    }
}

void Tn_sayfa::reload()
{
    // While m_loading is set, each setValue's valueChanged reaches refreshPicture and returns at
    // once.
    m_loading = true;
    const PaperOptions& paper = m_document.Paper();
    setUnitSteps();
    m_spins.load(sheetGridOf(paper));
    m_sayfaGenislik->setValue(paper.TamSayfaGenislik);
    m_sayfaYukseklik->setValue(paper.TamSayfaYukseklik);
    m_tekrarlananSayi->setValue(paper.EtiketTekrarSayisi);
    m_etiketSayisi->setValue(paper.EtiketSayisi);
    m_etiketAdi->setText(paper.SayfaAdi);
    loadRepeatFields();
    const bool landscape = paper.Orientation() == PaperOrientation::Landscape;
    (landscape ? m_yatay : m_dikey)->setChecked(true);
    // The loop keeps the last match; with no match the index stays -1 and the combo shows no
    // paper.
    int paperIndex = -1;
    for (int i = 0; i < m_sayfaAdi->count(); ++i) {
        if (m_sayfaAdi->itemText(i) == paper.SayfaAdi)
            paperIndex = i;
    }
    m_sayfaAdi->setCurrentIndex(paperIndex);
    m_loading = false;
    // One redraw with every field filled, after m_loading is cleared.
    refreshPicture();
    // The start cell goes in after the grid and the direction, so the picture has the rows and
    // columns it names.
    m_picture->setBaslangicSatir(paper.BaslangicSatir);
    m_picture->setBaslangicSutun(paper.BaslangicSutun);
}

void Tn_sayfa::loadRepeatFields()
{
    const PaperOptions& paper = m_document.Paper();
    m_tekrarAlani->clear();
    m_tekrarAlani->addItems(paper.Alanlar.lines);
    // The empty first entry stands for no repeat field; findText gives -1 for a name not listed,
    // and max turns it into 0, that empty entry.
    m_tekrarAlani->insertItem(0, QString());
    m_tekrarAlani->setCurrentIndex(std::max(0, m_tekrarAlani->findText(paper.EtiketTekrarAlani)));
}

void Tn_sayfa::refreshPicture()
{
    if (m_loading)
        return;
    surface::SheetGrid grid = m_spins.read({});
    grid.SayfaGenislik = m_sayfaGenislik->value();
    grid.SayfaYukseklik = m_sayfaYukseklik->value();
    // The picture takes the sheet upright, then turns when "Yatay" is checked.
    m_picture->setYon(surface::TSayfaYon::yDikey);
    // The start cell is read before showGrid and put back after the direction is set, so the
    // redrawn picture ends with the same start cell.
    const int row = m_picture->BaslangicSatir();
    const int column = m_picture->BaslangicSutun();
    showGrid(*m_picture, grid);
    m_picture->setEtiketSayisi(m_etiketSayisi->value());
    m_picture->setTekrarSayisi(m_tekrarlananSayi->value());
    m_picture->setYon(m_yatay->isChecked() ? surface::TSayfaYon::yYatay : surface::TSayfaYon::yDikey);
    m_picture->setBaslangicSatir(row);
    m_picture->setBaslangicSutun(column);
}

void Tn_sayfa::writeCounts()
{
    PaperOptions& paper = m_document.Paper();
    paper.EtiketSayisi = m_etiketSayisi->value();
    paper.EtiketTekrarSayisi = m_tekrarlananSayi->value();
    refreshPicture();
}

void Tn_sayfa::choosePaper(int index)
{
    // A combo index outside paperSizes(), such as -1, is ignored.
    if (index < 0 || index >= int(paperSizes().size()))
        return;
    const PaperSize& size = paperSizes()[index];
    const bool millimetres = m_document.unitType() == UnitType::Millimeter;
    // A millimetre document takes the millimetre size, any other unit the inch size.
    const float width = millimetres ? size.widthMm : size.widthIn;
    const float height = millimetres ? size.heightMm : size.heightIn;
    m_sayfaGenislik->setValue(width);
    m_sayfaYukseklik->setValue(height);
    PaperOptions& paper = m_document.Paper();
    paper.TamSayfaGenislik = width;
    paper.TamSayfaYukseklik = height;
    paper.SayfaAdi = QString::fromUtf16(size.name);
    // setText does not fire textEdited, so this only mirrors the name already written above.
    m_etiketAdi->setText(paper.SayfaAdi);
}

void Tn_sayfa::chooseDirection(bool landscape)
{
    // The orientation goes into the document at once; accept writes it again from the picture's
    // direction.
    m_document.Paper().setOrientation(landscape ? PaperOrientation::Landscape : PaperOrientation::Portrait);
    refreshPicture();
}

void Tn_sayfa::accept()
{
    // Every field is copied from the widgets; the start cell and orientation come from the picture
    // rather than the spins and radio buttons.
    PaperOptions& paper = m_document.Paper();
    paper.Width = m_spins.genislik->value();
    paper.Height = m_spins.yukseklik->value();
    paper.EtiketYatayAralik = m_spins.yatay->value();
    paper.EtiketDikeyAralik = m_spins.dikey->value();
    paper.SolBosluk = m_spins.sol->value();
    paper.UstBosluk = m_spins.ust->value();
    paper.EtiketSatir = m_spins.satir->value();
    paper.EtiketSutun = m_spins.sutun->value();
    paper.TamSayfaGenislik = float(m_sayfaGenislik->value());
    paper.TamSayfaYukseklik = float(m_sayfaYukseklik->value());
    paper.EtiketTekrarSayisi = m_tekrarlananSayi->value();
    paper.EtiketSayisi = m_etiketSayisi->value();
    paper.SayfaAdi = m_etiketAdi->text();
    paper.EtiketTekrarAlani = m_tekrarAlani->currentText();
    paper.BaslangicSatir = m_picture->BaslangicSatir();
    paper.BaslangicSutun = m_picture->BaslangicSutun();
    paper.setOrientation(m_picture->Yon() == surface::TSayfaYon::yYatay ? PaperOrientation::Landscape
                                                                        : PaperOrientation::Portrait);
    // done(1) rather than QDialog::accept, so the result is 1.
    done(1);
}

} // namespace kalvora::app
