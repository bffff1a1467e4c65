/*
 * Shows the built-in player's guide in a text browser, with a Contents button and a Close button.
 * The constructor lays out the widgets and wires the buttons. load points the browser at start()
 * and gives it the keyboard focus, and ignores the text colour it is handed.
 */
#include "appearance/ui/GuideWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widgets/DialogKeys.h"
#include "widgets/Named.h"

namespace fwx {

GuideWindow::GuideWindow(QWidget* parent)
    : QWidget(parent),
      text_(named(new QTextBrowser(this), "guideText")),
      contentsButton_(named(new QPushButton(QStringLiteral("C&ontents"), this), "contentsButton")),
      closeButton_(named(new QPushButton(QStringLiteral("Close"), this), "closeButton")) {
  setObjectName(QStringLiteral("guideWindow"));
  setWindowTitle(QStringLiteral("Player's Guide"));
  // Links between the guide's own sections only: a link leading out of it opens nothing.
  text_->setOpenLinks(true);
  text_->setOpenExternalLinks(false);
  contentsButton_->setToolTip(QStringLiteral("Back to the list of the guide's sections"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contentsButton_);
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  resize(900, 680);

  // home() returns to the first page in the browser's history, which is start() once load has run.
  connect(contentsButton_, &QPushButton::clicked, text_, &QTextBrowser::home);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, closeButton_, closeButton_);
}

QUrl GuideWindow::start() { return QUrl(QStringLiteral("qrc:/guide/index.html")); }

void GuideWindow::load(int /*textColour*/) {
  text_->setSource(start());
  text_->setFocus();
}

}  // namespace fwx
