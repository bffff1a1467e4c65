/*
 * Builds the About window once in the constructor, with its fixed texts, a files frame and two
 * buttons, and leaves the folders to load. load colours the texts and then asks playerFileFolders
 * for the session's folders each time it is called. Credits... only emits creditsRequested for the
 * window's owner to act on, and Close closes the widget.
 */
#include "appearance/ui/AboutWindow.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "session/PlayerFileFolders.h"
#include "session/Session.h"
#include "widgets/DialogKeys.h"
#include "widgets/LocalFile.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

namespace {

// Every label here wraps its words, so long captions take more lines rather than more width.
QLabel* text(const char* name, const QString& shown, QWidget* parent) {
  auto* label = named(new QLabel(shown, parent), name);
  label->setWordWrap(true);
  return label;
}

// A folder as the player can copy it into a file manager, or why it has no place here.
QLabel* folder(const char* name, QWidget* parent) {
  // Created empty, since load sets the text; mouse selection lets the player copy the path.
  auto* label = plainText(text(name, {}, parent));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QString shownFolder(const Expected<std::filesystem::path>& folder) {
  // Where no folder can be given, the error's message stands in the label instead.
  return folder ? displayPath(*folder) : toQt(GameText{folder.error().message});
}

}  // namespace

AboutWindow::AboutWindow(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      programName_(text("programName", QStringLiteral("Tarvesk's Fairwaydex"), this)),
      version_(text("version", QStringLiteral("Version ") + QStringLiteral(FWX_VERSION), this)),
      filesFrame_(named(new QGroupBox(QStringLiteral("Your files on this computer"), this), "filesFrame")),
      programFolderCaption_(text("programFolderCaption",
                                 QStringLiteral("Your name and the work files (the text colour among them):"),
                                 filesFrame_)),
      programFolder_(folder("programFolder", filesFrame_)),
      listFolderCaption_(text("listFolderCaption",
                              QStringLiteral("Your course list and the lists your friends sent you:"), filesFrame_)),
      listFolder_(folder("listFolder", filesFrame_)),
      creditsButton_(named(new QPushButton(QStringLiteral("&Credits..."), this), "creditsButton")),
      closeButton_(named(new QPushButton(QStringLiteral("Close"), this), "closeButton")) {
  setObjectName(QStringLiteral("aboutWindow"));
  setWindowTitle(QStringLiteral("About Tarvesk's Fairwaydex"));
  // Scales the label's own font, so the name stays half as large again as whatever font the
  // platform gives.
  QFont larger = programName_->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.5);
  larger.setBold(true);
  programName_->setFont(larger);
  creditsButton_->setToolTip(QStringLiteral("Shows the credits, as CREDITS does"));

  auto* files = new QVBoxLayout(filesFrame_);
  for (QLabel* shown : {programFolderCaption_, programFolder_, listFolderCaption_, listFolder_}) {
    files->addWidget(shown);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(creditsButton_);
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(programName_);
  layout->addWidget(version_);
  layout->addWidget(filesFrame_);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(520, 240);

  // The window does not open the credits itself; it only passes the click on as creditsRequested.
  connect(creditsButton_, &QPushButton::clicked, this, &AboutWindow::creditsRequested);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, closeButton_, closeButton_);
}

void AboutWindow::load(int textColour) {
  // Colouring comes first, then the folders are asked for afresh, so each load shows them as the
  // session holds them at that moment.
  applyTextColour(
      {programName_, version_, filesFrame_, programFolderCaption_, programFolder_, listFolderCaption_, listFolder_},
      textColour);
  const PlayerFileFolders folders = playerFileFolders(session_.machine, session_.workspace);
  programFolder_->setText(shownFolder(folders.programFolder));
  listFolder_->setText(shownFolder(folders.listFolder));
}

}  // namespace fwx
