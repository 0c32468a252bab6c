/*
 * Holds Tesmar's option table as one compile-time array and builds the help and version texts from
 * it. commandLineOptions hands out that same array, so its order is the order helpText prints.
 * helpText pads every usage to the longest one, so all descriptions start in one column.
 */
#include "designer/CommandLineHelp.h"

#include <algorithm>
#include <array>

namespace kalvora::app {

namespace {

// Raise the count when adding an entry. More initializers than the count will not compile, and a
// count above the initializers leaves null-pointer entries that both functions still walk.
constexpr std::array<OptionHelp, 13> Options = {{
    {u"/yaz", u"tasarımın yazdırma penceresini açar, pencere kapanınca çıkar"},
    {u"/hemen", u"tasarımı kayıtlı ayarlarıyla, pencere açmadan yazdırır"},
    {u"--pdf ÇIKTI.pdf", u"/hemen ve --calibration-page ile: yazıcı yerine PDF dosyasına yazar"},
    {u"--preview-pdf ÇIKTI.pdf", u"baskı önizlemesinin sayfalarını PDF dosyasına yazar"},
    {u"--png ÇIKTI.png", u"etiketi tasarlandığı gibi, beyaz zemin üzerine PNG resmi olarak yazar"},
    {u"--dpi N", u"--png resminin çözünürlüğü (1-4800, varsayılan 300)"},
    {u"--resave ÇIKTI.bed", u"tasarımı okuyup ÇIKTI.bed olarak yeniden kaydeder"},
    {u"--calibration-page YAZICI", u"yazıcıya milimetre cetvelli, artılı kalibrasyon sayfası basar"},
    {u"--print-log", u"baskı geçmişini listeler"},
    {u"--reprint RUN [--labels FROM-TO]", u"bir baskıyı yeniden yazdırır"},
    {u"--no-verify", u"barkod doğrulamasını kapatır"},
    {u"--help", u"bu yardımı gösterir ve çıkar"},
    {u"--version", u"sürümü gösterir ve çıkar"},
}};

} // namespace

std::span<const OptionHelp> commandLineOptions()
{
    return Options;
}

QString helpText()
{
    // The width is the longest usage in UTF-16 units: "--reprint RUN [--labels FROM-TO]" at 32.
    qsizetype width = 0;
    for (const OptionHelp& option : Options)
        width = std::max(width, QString::fromUtf16(option.usage).size());
    QString text = QStringLiteral("Kullanım: Tesmar [TASARIM.bed] [SEÇENEK...]\n"
                                  "Kalvora etiket tasarımcısı; seçeneksiz başlayınca tasarım penceresini açar.\n\n");
    for (const OptionHelp& option : Options)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromUtf16(option.usage), -int(width))
                    .arg(QString::fromUtf16(option.description));
    // These codes must stay in step with the ExitCode enum that the headless commands return.
    text += QStringLiteral("\nÇıkış kodları: 0 tamam, 1 kullanım hatası, 2 tasarım okunamadı, "
                           "3 veri kaynağı açılamadı, 4 yazdırma başarısız, "
                           "5 barkod doğrulaması başarısız.\n");
    return text;
}

QString versionText()
{
    // KALVORA_VERSION must expand to a string literal, because it is joined to the neighbouring
    // literals at compile time.
    return QStringLiteral("Tesmar " KALVORA_VERSION "\n");
}

} // namespace kalvora::app
