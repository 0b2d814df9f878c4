/*
 * Builds the about box: buildLayout() creates the controls from aboutBoxLayout(), and the
 * constructor then looks them up by name to set the picture, the wrapping and the OK button.
 */
#include "HELP.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "application.h"
#include "control_layout.h"

namespace {
constexpr int kClientWidth = 298;
constexpr int kClientHeight = 209;
}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("バージョン情報"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(layoutFont(kWindowFont));
    buildLayout(this, aboutBoxLayout());

    // findChild() gives null for an unknown name, so the layout must keep the object names used
    // here, and buildLayout() must have run before.
    ProgramIcon = findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/programicon.png")));
    ProgramIcon->setScaledContents(true);
    findChild<QLabel*>(QStringLiteral("Comments"))->setWordWrap(true);
    OKButton = findChild<QPushButton*>(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, eventHandler(this, &TAboutBox::OKButtonClick));
}

// Closes the box with the OK result.
void TAboutBox::OKButtonClick() { accept(); }
