/*
 * Asks for the format, pixel size and path of an exported chart picture. The constructor builds
 * the form and wires its buttons. Browse only fills the path field, which stays editable, and
 * accept() turns that text into m_chosenPath. Path() is therefore empty until OK has succeeded,
 * while the other getters read the widgets directly.
 */
#include "platform/chart/gui/ChartExportDialog.h"

#include "platform/ui/UserInterface.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kSmallestPicture = 16;
constexpr int kLargestPictureSide = 20000;
} // namespace

ChartExportDialog::ChartExportDialog(int width, int height, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export Chart Image"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_format = new QComboBox;
    m_format->setObjectName(QStringLiteral("format"));
    // IsJpeg() tests the index, so JPEG has to stay the second item.
    m_format->addItems({QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("JPEG (*.jpg)")});
    form->addRow(QStringLiteral("Format"), m_format);
    auto sizeBox = [](const char* name, int value) {
        auto* box = new QSpinBox;
        box->setObjectName(QString::fromLatin1(name));
        // The range has to come before the value: a new spin box stops at 99 and would cut a width
        // of 800 down to that.
        box->setRange(kSmallestPicture, kLargestPictureSide);
        box->setValue(std::clamp(value, kSmallestPicture, kLargestPictureSide));
        box->setSuffix(QStringLiteral(" px"));
        return box;
    };
    m_width = sizeBox("width", width);
    m_height = sizeBox("height", height);
    form->addRow(QStringLiteral("Width"), m_width);
    form->addRow(QStringLiteral("Height"), m_height);
    auto* pathRow = new QHBoxLayout;
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setMinimumWidth(320);
    auto* browse = new QPushButton(QStringLiteral("Browse..."));
    browse->setObjectName(QStringLiteral("browse"));
    connect(browse, &QPushButton::clicked, this, &ChartExportDialog::Browse);
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    form->addRow(QStringLiteral("File"), pathRow);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool ChartExportDialog::IsJpeg() const { return m_format->currentIndex() == 1; }
int ChartExportDialog::PictureWidth() const { return m_width->value(); }
int ChartExportDialog::PictureHeight() const { return m_height->value(); }

void ChartExportDialog::Browse()
{
    const std::string filter = IsJpeg() ? "JPEG (*.jpg)|*.jpg|" : "Bitmap (*.bmp)|*.bmp|";
    const std::string chosen = UserInterface().AskSaveFileName("Export Chart Image", filter, m_path->text().toStdString(), "");
    // An empty answer leaves the path already in the field as it was.
    if (!chosen.empty())
        m_path->setText(QString::fromStdString(chosen));
}

void ChartExportDialog::accept()
{
    QString path = m_path->text().trimmed();
    // Returning without calling QDialog::accept() keeps the dialog open, so the user can enter a
    // name.
    if (path.isEmpty()) {
        ShowMessage("Enter the name of the picture file.");
        return;
    }
    // Only the comparison uses the lower-case copy. "plot.JPG" stays as typed, while "plot.png"
    // saved as JPEG becomes "plot.png.jpg": an extension is added, not replaced.
    const QString lower = path.toLower();
    if (IsJpeg() && !lower.endsWith(QStringLiteral(".jpg")) && !lower.endsWith(QStringLiteral(".jpeg")))
        path += QStringLiteral(".jpg");
    else if (!IsJpeg() && !lower.endsWith(QStringLiteral(".bmp")))
        path += QStringLiteral(".bmp");
    m_chosenPath = path.toStdString();
    QDialog::accept();
}
