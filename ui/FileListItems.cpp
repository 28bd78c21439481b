/*
 * Builds the rows of the file list and reads them back. NewFileListItem splits a full name over
 * the two columns and stores the image index and sub-folder under item roles of their own;
 * GetItemFileName joins the columns again. MarkItemFailed relies on that joined name to rebuild
 * the tool tip.
 */
#include "ui/FileListItems.h"

#include "common/PathNames.h"

#include <QTreeWidgetItem>

namespace {

// The image index lives beside the icon, in the name column, and the
// sub-folder beside the location.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSubFolderRole = Qt::UserRole + 2;

// Changes A to Z only: 'M' (77) plus 32 gives 'm' (109). Other characters stay as they are,
// whatever the locale, so a Kelvin sign does not become the k of ".mka".
QChar LowerAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
}

// The same tool tip over the whole row.
void SetItemToolTip(QTreeWidgetItem& item, const QString& toolTip)
{
    for (const int column : {flcName, flcLocation})
        item.setToolTip(column, toolTip);
}

}  // namespace

bool IsAudioExtension(const QString& extension)
{
    QString lower = extension;
    for (QChar& c : lower)
        c = LowerAscii(c);
    // Built once, at the first call. Entries must be lower case with their dot, as the lookup is
    // case-sensitive.
    static const QStringList audio = {
        QStringLiteral(".mp3"),  QStringLiteral(".wav"),  QStringLiteral(".wma"),  QStringLiteral(".m4a"),
        QStringLiteral(".flac"), QStringLiteral(".mid"),  QStringLiteral(".opus"), QStringLiteral(".oga"),
        QStringLiteral(".aif"),  QStringLiteral(".aifc"), QStringLiteral(".wv"),   QStringLiteral(".ape"),
        QStringLiteral(".mka"),  QStringLiteral(".ac3"),  QStringLiteral(".eac3"), QStringLiteral(".dts"),
        QStringLiteral(".tta"),  QStringLiteral(".caf"),  QStringLiteral(".au"),   QStringLiteral(".spx"),
        QStringLiteral(".amr"),  QStringLiteral(".m4r"),  QStringLiteral(".voc"),  QStringLiteral(".ra"),
        QStringLiteral(".mod"),  QStringLiteral(".xm"),   QStringLiteral(".it"),   QStringLiteral(".s3m")};
    return audio.contains(lower);
}

TListImage ImageForFile(const QString& fileName)
{
    // Whatever is not a known audio extension gets the video image, a name without extension
    // included.
    return IsAudioExtension(ExtractFileExt(fileName)) ? liAudio : liVideo;
}

QString GetItemFileName(const QTreeWidgetItem& item)
{
    // Plain joining works because the location keeps its trailing delimiter: "/music/" and "a.wav"
    // give "/music/a.wav".
    return item.text(flcLocation) + item.text(flcName);
}

std::unique_ptr<QTreeWidgetItem> NewFileListItem(const QString& fileName, const TImageList& images,
                                                 const QString& subFolder)
{
    auto item = std::make_unique<QTreeWidgetItem>(QStringList{ExtractFileName(fileName), ExtractFilePath(fileName)});
    SetItemImage(*item, ImageForFile(fileName), images);
    SetItemToolTip(*item, fileName);
    // Nothing is stored for an empty sub-folder; ItemSubFolder then reads an invalid value, which
    // turns into an empty string.
    if (!subFolder.isEmpty())
        item->setData(flcLocation, kSubFolderRole, subFolder);
    return item;
}

QString ItemSubFolder(const QTreeWidgetItem& item)
{
    return item.data(flcLocation, kSubFolderRole).toString();
}

TListImage ItemImage(const QTreeWidgetItem& item)
{
    return static_cast<TListImage>(item.data(flcName, kImageRole).toInt());
}

void SetItemImage(QTreeWidgetItem& item, TListImage image, const TImageList& images)
{
    // Index and icon are set together, so that ItemImage agrees with what the row shows.
    item.setData(flcName, kImageRole, int(image));
    item.setIcon(flcName, images.Icon(image));
}

void MarkItemFailed(QTreeWidgetItem& item, const QString& reason, const TImageList& images)
{
    SetItemImage(item, liFailed, images);
    // Made from the columns, not from the old tool tip, so a second failure replaces the first
    // reason instead of adding to it.
    SetItemToolTip(item, GetItemFileName(item) + u'\n' + reason);
}
