/*
 * Shows one installed library's name, file date and file path, each in its own frame as selectable
 * text. The constructor only builds the layout and ties OK and the dialog keys to closing. load
 * colours the frames and labels, then reads the library's properties from the session's machine
 * and workspace. It fills the labels from them and passes any messages from that read to the
 * session.
 */
#include "courses/ui/LibraryPropertiesWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "courses/LibraryProperties.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "widgets/DialogKeys.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

LibraryPropertiesWindow::LibraryPropertiesWindow(Session& session, std::string library, QWidget* parent)
    : QWidget(parent),
      session_(session),
      library_(std::move(library)),
      libraryNameFrame_(named(new QGroupBox(QStringLiteral("Library Name"), this), "libraryNameFrame")),
      libraryName_(plainText(named(new QLabel(libraryNameFrame_), "libraryName"))),
      fileDateFrame_(named(new QGroupBox(QStringLiteral("Date and Time Stamp"), this), "fileDateFrame")),
      fileDate_(plainText(named(new QLabel(fileDateFrame_), "fileDate"))),
      filePathFrame_(named(new QGroupBox(QStringLiteral("File Path and Name"), this), "filePathFrame")),
      filePath_(plainText(named(new QLabel(filePathFrame_), "filePath"))),
      okButton_(named(new QPushButton(QStringLiteral("OK"), this), "okButton")) {
  setObjectName(QStringLiteral("libraryPropertiesWindow"));
  setWindowTitle(QStringLiteral("File Properties"));
  auto* layout = new QVBoxLayout(this);
  for (auto [frame, label] :
       {std::pair{libraryNameFrame_, libraryName_}, {fileDateFrame_, fileDate_}, {filePathFrame_, filePath_}}) {
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(label);
    // Each value can be selected with the mouse, so it can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(frame);
  }
  layout->addWidget(okButton_, 0, Qt::AlignHCenter);
  resize(420, 260);
  connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, okButton_, okButton_);
}

void LibraryPropertiesWindow::load(int textColour) {
  applyTextColour({libraryNameFrame_, fileDateFrame_, filePathFrame_, libraryName_, fileDate_, filePath_}, textColour);

  const LibraryProperties properties = loadLibraryProperties(session_.machine, session_.workspace, library_);
  // The name and path are converted as game text with toQt; the date text is taken as UTF-8.
  libraryName_->setText(toQt(GameText{properties.nameCaption}));
  fileDate_->setText(QString::fromStdString(properties.dateText));
  filePath_->setText(toQt(GameText{properties.path}));
  session_.messages.showAll(properties.messages);
}

}  // namespace fwx
