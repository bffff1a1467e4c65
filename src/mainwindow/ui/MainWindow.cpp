/*
 * Builds the main window's widgets, lays them out under a File, Game and Help menu bar, and wires
 * each button and menu entry either to a handler here or straight to one of the window's signals.
 * load() empties the four lists, applies the colour, reads the player's name and then calls
 * showInventory(), which fills the lists and their count captions from one inventory run.
 * firstListShows_ is state shared by several methods: it sets the first frame's caption, whether a
 * course double-click is acted on, and what a failed comparison puts back. COMPARE is handled in
 * steps: compareRequested goes out, then the receiver calls showComparing() and after it
 * showCommonCourses() or showComparisonFailed(), with countCaptionBeforeComparing_ carrying the
 * old count caption between them.
 */
#include "mainwindow/ui/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "comparison/PlayerLists.h"
#include "inventory/Inventory.h"
#include "inventory/StoredLists.h"
#include "mainwindow/ui/StoredListsMenu.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "startup/Startup.h"
#include "widgets/ListBox.h"
#include "widgets/LocalFile.h"
#include "widgets/Named.h"
#include "widgets/Pictures.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

namespace {

// The first frame's caption in InstalledCourses mode, and the caption firstListCaption() falls
// back to after its switch.
const QString kInstalledCourses = QStringLiteral("Installed Courses");

// Makes a named push button; an empty tool tip, passed as {} for CREDITS, QUIT and CONFIGURE
// COLOURS, leaves the button with none.
QPushButton* button(const char* name, const QString& caption, const QString& toolTip, QWidget* parent) {
  auto* command = named(new QPushButton(caption, parent), name);
  if (!toolTip.isEmpty()) command->setToolTip(toolTip);
  return command;
}

}  // namespace

// Members are initialised in declaration order, and firstListShows_ and firstListPlayer_ are
// declared before every widget, so the firstListCaption() call for installedCoursesFrame_ already
// reads InstalledCourses and gives "Installed Courses". Each list and count label is created with
// its frame as parent, and every frame is declared before its children.
MainWindow::MainWindow(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      playerName_(named(new QLineEdit(this), "playerName")),
      installedCoursesFrame_(named(new QGroupBox(firstListCaption(), this), "installedCoursesFrame")),
      installedCourses_(named(new ListBox(ListBox::Order::Sorted, installedCoursesFrame_), "installedCourses")),
      courseCount_(named(new QLabel(installedCoursesFrame_), "courseCount")),
      installedLibrariesFrame_(
          named(new QGroupBox(QStringLiteral("My Installed Libs"), this), "installedLibrariesFrame")),
      installedLibraries_(named(new ListBox(ListBox::Order::Sorted, installedLibrariesFrame_), "installedLibraries")),
      libraryCount_(named(new QLabel(installedLibrariesFrame_), "libraryCount")),
      playersInGameFrame_(named(new QGroupBox(QStringLiteral("Players In Game"), this), "playersInGameFrame")),
      playersInGame_(named(new ListBox(ListBox::Order::Sorted, playersInGameFrame_), "playersInGame")),
      clearListButton_(button("clearListButton", QStringLiteral("Clear List"),
                              QStringLiteral("Clears the Players In Game List"), playersInGameFrame_)),
      storedListsFrame_(named(new QGroupBox(QStringLiteral("Lists Stored"), this), "storedListsFrame")),
      storedLists_(named(new ListBox(ListBox::Order::AsAdded, ListBox::Text::Utf8, storedListsFrame_), "storedLists")),
      viewListButton_(button("viewListButton", QStringLiteral("View List"),
                             QStringLiteral("View the highlighted players list"), storedListsFrame_)),
      addButton_(button("addButton", QStringLiteral("<<ADD"), QStringLiteral("Add a player to the player in game list"),
                        this)),
      removeButton_(button("removeButton", QStringLiteral("DEL>>"),
                           QStringLiteral("Remove a Player from the Player in game list."), this)),
      compareButton_(button("compareButton", QStringLiteral("COMPARE"),
                            QStringLiteral("Click on this button to compare 2 or more course lists"), this)),
      resetButton_(button("resetButton", QStringLiteral("RESET"),
                          QStringLiteral("Click on this if you want to reset the utility to its start condition"),
                          this)),
      creditsButton_(button("creditsButton", QStringLiteral("CREDITS"), {}, this)),
      quitButton_(button("quitButton", QStringLiteral("QUIT"), {}, this)),
      coloursButton_(button("coloursButton", QStringLiteral("CONFIGURE COLOURS"), {}, this)),
      leftPicture_(named(new QLabel(this), "leftPicture")),
      centrePicture_(named(new QLabel(this), "centrePicture")),
      rightPicture_(named(new QLabel(this), "rightPicture")),
      freeNotice_(named(new QLabel(QStringLiteral("Tarvesk's Fairwaydex is free for every player of the game."), this),
                        "freeNotice")),
      menuBar_(named(new QMenuBar(this), "menuBar")),
      importListsAction_(named(new QAction(QStringLiteral("&Import Received Lists..."), this), "importListsAction")),
      saveOwnListAction_(named(new QAction(QStringLiteral("&Save My Course List As..."), this), "saveOwnListAction")),
      choosePrefixAction_(named(new QAction(QStringLiteral("Choose Game &Prefix..."), this), "choosePrefixAction")),
      quitAction_(named(new QAction(QStringLiteral("&Quit"), this), "quitAction")),
      whoLacksWhatAction_(named(new QAction(QStringLiteral("&Who Lacks What..."), this), "whoLacksWhatAction")),
      guideAction_(named(new QAction(QStringLiteral("&Player's Guide"), this), "guideAction")),
      creditsAction_(named(new QAction(QStringLiteral("&Credits..."), this), "creditsAction")),
      aboutAction_(named(new QAction(QStringLiteral("&About Tarvesk's Fairwaydex"), this), "aboutAction")),
      aboutQtAction_(named(new QAction(QStringLiteral("About &Qt"), this), "aboutQtAction")),
      prefixStatus_(plainText(named(new QLabel(this), "prefixStatus"))) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Tarvesk's Fairwaydex V4.0"));
  playerName_->setAlignment(Qt::AlignCenter);
  playerName_->setToolTip(QStringLiteral("Double Click in this box to change the name."));
  installedCourses_->setToolTip(QStringLiteral("Double Click on an individual course to see needed Library files."));
  installedLibraries_->setToolTip(
      QStringLiteral("Double Click on an individual library name to retrieve the date and time stamp."));
  playersInGame_->setToolTip(QStringLiteral("This window lists players in the game"));
  storedLists_->setToolTip(QStringLiteral(
      "This window show a list of stored course lists. To see someones list just highlight it and click on VIEW LIST"));
  leftPicture_->setPixmap(decorativePicture(Picture::MainLeft));
  centrePicture_->setPixmap(decorativePicture(Picture::MainCentre));
  rightPicture_->setPixmap(decorativePicture(Picture::MainRight));
  // The layout must be built before connectHandlers() runs. buildLayout() also creates the
  // StoredListsMenu and connects the Library Check entry, which connectHandlers() does not cover.
  buildLayout();
  connectHandlers();
  addKeys();
}

void MainWindow::buildLayout() {
  // A layout given a frame as parent is installed on that frame, so each list sits above its count
  // label or button inside its own box.
  auto* courses = new QVBoxLayout(installedCoursesFrame_);
  courses->addWidget(installedCourses_);
  courses->addWidget(courseCount_);
  auto* libraries = new QVBoxLayout(installedLibrariesFrame_);
  libraries->addWidget(installedLibraries_);
  libraries->addWidget(libraryCount_);
  auto* players = new QVBoxLayout(playersInGameFrame_);
  players->addWidget(playersInGame_);
  players->addWidget(clearListButton_);
  auto* stored = new QVBoxLayout(storedListsFrame_);
  stored->addWidget(storedLists_);
  stored->addWidget(viewListButton_);

  // The two stretches, one above and one below, keep <<ADD and DEL>> centred vertically between
  // the players box and the stored lists box.
  auto* addRemove = new QVBoxLayout;
  addRemove->addStretch();
  addRemove->addWidget(addButton_);
  addRemove->addWidget(removeButton_);
  addRemove->addStretch();

  auto* header = new QHBoxLayout;
  header->addWidget(leftPicture_);
  header->addStretch();
  header->addWidget(centrePicture_);
  // The name box is the only item in the header with a stretch factor, so it takes whatever width
  // the three pictures leave over.
  header->addWidget(playerName_, 1);
  header->addWidget(rightPicture_);
  header->addStretch();

  auto* lists = new QHBoxLayout;
  // The stretch factors share the row's spare width as 3:2:2:3, so of ten shares the courses and
  // stored lists frames get three each and the libraries and players frames two each. The ADD/DEL
  // column has no factor and keeps its own width.
  lists->addWidget(installedCoursesFrame_, 3);
  lists->addWidget(installedLibrariesFrame_, 2);
  lists->addWidget(playersInGameFrame_, 2);
  lists->addLayout(addRemove);
  lists->addWidget(storedListsFrame_, 3);

  auto* actions = new QHBoxLayout;
  for (QPushButton* command : {compareButton_, resetButton_, coloursButton_, creditsButton_, quitButton_}) {
    actions->addWidget(command);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  // Only the lists row stretches vertically; the header, the button row and the notice keep their
  // natural height.
  layout->addLayout(lists, 1);
  layout->addLayout(actions);
  layout->addWidget(freeNotice_, 0, Qt::AlignHCenter);

  // The menu bar holds what the classic window has no button for; the buttons stay as they are.
  QMenu* file = named(menuBar_->addMenu(QStringLiteral("&File")), "fileMenu");
  file->addAction(importListsAction_);
  file->addAction(saveOwnListAction_);
  file->addSeparator();
  file->addAction(choosePrefixAction_);
  // The helper receives the stored lists box, the File menu, a callback that calls
  // refreshStoredLists() and this window. It is created between the prefix entry and the separator
  // that comes before Quit.
  new StoredListsMenu(
      session_, *storedLists_, *file, [this] { refreshStoredLists(); }, *this);
  file->addSeparator();
  file->addAction(quitAction_);
  QMenu* game = named(menuBar_->addMenu(QStringLiteral("&Game")), "gameMenu");
  game->addAction(whoLacksWhatAction_);
  QAction* libraryCheck = named(game->addAction(QStringLiteral("&Library Check...")), "libraryCheckAction");
  // The library lines are read when the entry is triggered, so the signal carries what the
  // libraries box holds at that moment.
  connect(libraryCheck, &QAction::triggered, this,
          [this] { Q_EMIT libraryCheckRequested(installedLibraries_->lines()); });
  QMenu* help = named(menuBar_->addMenu(QStringLiteral("&Help")), "helpMenu");
  help->addAction(guideAction_);
  help->addSeparator();
  help->addAction(creditsAction_);
  help->addAction(aboutAction_);
  help->addAction(aboutQtAction_);
  // setMenuBar places the bar above every item of the layout, header included.
  layout->setMenuBar(menuBar_);
  prefixStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The status line stays hidden until showPrefixStatus() is called with non-empty text.
  prefixStatus_->setVisible(false);
  layout->addWidget(prefixStatus_);
  resize(1100, 560);
  // Received course lists can be dropped anywhere on the window; the name box passes them on
  // rather than take a file's name as typed text.
  setAcceptDrops(true);
  playerName_->setAcceptDrops(false);
}

void MainWindow::showPrefixStatus(const QString& text) {
  // An empty text both clears the line and hides it, so no blank row is left under the controls.
  prefixStatus_->setText(text);
  prefixStatus_->setVisible(!text.isEmpty());
}

// When false, the File menu entry is hidden but stays connected.
void MainWindow::offerPrefixChoice(bool offered) { choosePrefixAction_->setVisible(offered); }

void MainWindow::connectHandlers() {
  connect(viewListButton_, &QPushButton::clicked, this, &MainWindow::onViewListClicked);
  connect(addButton_, &QPushButton::clicked, this, &MainWindow::onAddClicked);
  connect(removeButton_, &QPushButton::clicked, this, &MainWindow::onRemoveClicked);
  connect(compareButton_, &QPushButton::clicked, this, &MainWindow::onCompareClicked);
  connect(resetButton_, &QPushButton::clicked, this, &MainWindow::onResetClicked);
  // Clear List empties the players box directly. The first list and the stored lists are not
  // touched.
  connect(clearListButton_, &QPushButton::clicked, playersInGame_, &ListBox::clear);
  connect(creditsButton_, &QPushButton::clicked, this, &MainWindow::creditsRequested);
  connect(quitButton_, &QPushButton::clicked, this, &MainWindow::quitRequested);
  connect(coloursButton_, &QPushButton::clicked, this, &MainWindow::coloursRequested);
  connect(choosePrefixAction_, &QAction::triggered, this, &MainWindow::prefixChoiceRequested);
  connect(importListsAction_, &QAction::triggered, this, &MainWindow::receivedListsImportRequested);
  connect(saveOwnListAction_, &QAction::triggered, this, &MainWindow::ownListSaveRequested);
  // Going through the button's click means the menu's Quit emits quitRequested only through the
  // button's own connection.
  connect(quitAction_, &QAction::triggered, quitButton_, &QPushButton::click);  // as QUIT
  connect(whoLacksWhatAction_, &QAction::triggered, this,
          [this] { Q_EMIT whoLacksWhatRequested(playersInGame_->lines()); });
  connect(guideAction_, &QAction::triggered, this, &MainWindow::guideRequested);
  connect(creditsAction_, &QAction::triggered, this, &MainWindow::creditsRequested);
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::aboutRequested);
  connect(aboutQtAction_, &QAction::triggered, this, [this] { QMessageBox::aboutQt(this); });
  connect(installedCourses_, &QListWidget::itemDoubleClicked, this, &MainWindow::onInstalledCourseDoubleClicked);
  connect(installedLibraries_, &QListWidget::itemDoubleClicked, this, &MainWindow::onInstalledLibraryDoubleClicked);
  // A QLineEdit takes double-clicks itself, so the filter is needed to catch them; eventFilter()
  // turns them into a forget-name action.
  playerName_->installEventFilter(this);
}

// Only the list contents are cleared; frame captions, count labels and firstListShows_ keep their
// values.
void MainWindow::clearLists() {
  installedCourses_->clear();
  installedLibraries_->clear();
  playersInGame_->clear();
  storedLists_->clear();
}

// player is empty except for StoredList, and the caption is rebuilt at once from the new mode.
void MainWindow::showFirstList(FirstListShows shows, std::string player) {
  firstListShows_ = shows;
  firstListPlayer_ = std::move(player);
  installedCoursesFrame_->setTitle(firstListCaption());
}

QString MainWindow::firstListCaption() const {
  switch (firstListShows_) {
    case FirstListShows::InstalledCourses: return kInstalledCourses;
    // The player's name is shown as game text, through GameText and toQt.
    case FirstListShows::StoredList: return toQt(GameText{firstListPlayer_});
    case FirstListShows::CommonCourses: return QStringLiteral("Compared List");
  }
  // Reached only if firstListShows_ holds a value outside the three enumerators.
  return kInstalledCourses;
}

void MainWindow::load(int textColour) {
  // The lists are cleared first, so when the name cannot be read the window is left empty rather
  // than showing the previous player's data.
  clearLists();

  applyTextColour({playerName_, installedCoursesFrame_, installedLibrariesFrame_, playersInGameFrame_,
                   storedListsFrame_, courseCount_, libraryCount_},
                  textColour);

  auto name = readPlayerName(session_.machine, session_.workspace);
  if (!name) {
    // No valid identity any more (removed or spoilt while the program ran): ask for a name
    // instead of writing a course list under an empty or unsafe one.
    Q_EMIT nameNeeded();
    return;
  }
  // The name is stored in the session before showInventory(), which runs the inventory for
  // session_.playerName.
  session_.playerName = *name;
  playerName_->setText(toQt(GameText{session_.playerName}));
  showInventory();
}

void MainWindow::showInventory() {
  // A single inventory run fills the libraries, the courses and the stored lists. The counts are
  // read back from the boxes after setLines, so each caption states how many lines its box holds.
  const Inventory inventory = runInventory(session_.machine, session_.workspace, session_.playerName);
  installedLibraries_->setLines(inventory.libraries);
  installedCourses_->setLines(inventory.courses);
  courseCount_->setText(
      QString::fromStdString(countCaption(static_cast<std::size_t>(installedCourses_->count()), " Installed")));
  libraryCount_->setText(
      QString::fromStdString(countCaption(static_cast<std::size_t>(installedLibraries_->count()), " Installed")));
  storedLists_->setLines(inventory.storedLists);
  // The run's record of messages already shown is passed along, and messagesToTell() decides from
  // it what showAll() receives.
  session_.messages.showAll(messagesToTell(inventory, session_.messagesShownThisRun));
}

void MainWindow::refreshStoredLists() {
  // The selection is read as a player name before setLines replaces the rows. After the refresh it
  // is found again by name, so it follows the player even when the rows move. The first row that
  // matches wins; with nothing selected the loop does not run.
  const std::string selected = selectedStoredPlayer();
  const StoredListsRead read = readStoredLists(session_.machine, session_.workspace);
  storedLists_->setLines(read.entries);
  for (int row = 0; !selected.empty() && row < storedLists_->count(); ++row) {
    if (playerOfStoredListEntry(storedLists_->lineAt(row)) == selected) {
      storedLists_->setCurrentRow(row);
      break;
    }
  }
  session_.messages.showAll(messagesToTell(read.messages, read.messagesOnceARun, session_.messagesShownThisRun));
}

std::string MainWindow::selectedStoredPlayer() const {
  auto entry = storedLists_->selectedLine();
  // Empty when no row is selected; otherwise the player is taken from the entry by
  // playerOfStoredListEntry().
  return entry ? playerOfStoredListEntry(*entry) : std::string();
}

void MainWindow::onViewListClicked() {
  // With no selection nothing happens. If reading the list fails, the message is shown and the
  // first list, its caption and its mode stay as they were.
  if (!storedLists_->selectedLine()) return;
  const std::string player = selectedStoredPlayer();
  auto courses = readPlayerCourseList(session_.machine, session_.workspace, player);
  if (!courses) {
    session_.messages.show(courses.error().message);
    return;
  }
  // Only the first list is replaced; the libraries box still holds what is installed here. After
  // showFirstList() the caption is the player's name and course double-clicks are ignored.
  installedCourses_->setLines(*courses);
  showFirstList(FirstListShows::StoredList, player);
  courseCount_->setText(
      QString::fromStdString(countCaption(static_cast<std::size_t>(installedCourses_->count()), " Courses")));
}

void MainWindow::onAddClicked() {
  const std::string candidate = selectedStoredPlayer();
  // An empty name, whether nothing is selected or the entry yields none, adds nothing. The loop
  // makes a player already in the game a no-op, so the box never holds duplicates.
  if (candidate.empty()) return;
  for (const auto& player : playersInGame_->lines()) {
    if (player == candidate) return;
  }
  playersInGame_->addLine(candidate);
}

void MainWindow::onRemoveClicked() {
  // A negative row means nothing is selected, and then nothing is removed.
  const int row = playersInGame_->selectedRow();
  if (row >= 0) playersInGame_->removeAt(row);
}

// No check on how many players are in the game is made here; the whole box goes out as it stands.
void MainWindow::onCompareClicked() { Q_EMIT compareRequested(playersInGame_->lines()); }

void MainWindow::showComparing() {
  // The count caption is saved before it is overwritten so that showComparisonFailed() can put it
  // back. firstListShows_ is not changed here.
  countCaptionBeforeComparing_ = courseCount_->text();
  installedCoursesFrame_->setTitle(QStringLiteral("PLEASE WAIT"));
  // repaint() paints at once instead of waiting for the event loop, so "PLEASE WAIT" is seen even
  // if the work that follows runs before control returns to the loop.
  installedCoursesFrame_->repaint();
  courseCount_->setText(QStringLiteral("PLEASE WAIT"));
  courseCount_->repaint();
}

void MainWindow::showCommonCourses(const Lines& commonCourses) {
  installedCourses_->setLines(commonCourses);
  // From now on the caption reads "Compared List" and course double-clicks are ignored until
  // RESET.
  showFirstList(FirstListShows::CommonCourses);
  installedCoursesFrame_->repaint();
  courseCount_->setText(
      QString::fromStdString(countCaption(static_cast<std::size_t>(installedCourses_->count()), " Matching")));
  courseCount_->repaint();
}

void MainWindow::showComparisonFailed() {
  // The caption is rebuilt from firstListShows_, which showComparing() left unchanged. The count
  // comes from the saved text, so this call is only meaningful after showComparing(); without it
  // the saved caption is empty or from an older comparison.
  installedCoursesFrame_->setTitle(firstListCaption());  // the list shows what it showed
  courseCount_->setText(countCaptionBeforeComparing_);
}

void MainWindow::onResetClicked() {
  clearLists();
  // load() keeps firstListShows_ as it is, so this is the point where the first list goes back to
  // installed courses before the reload.
  showFirstList(FirstListShows::InstalledCourses);
  Q_EMIT reloadRequested();
}

void MainWindow::onInstalledCourseDoubleClicked() {
  const auto course = installedCourses_->selectedLine();
  // Acted on only while the first list shows this machine's installed courses; a stored or
  // compared list's courses open nothing.
  if (firstListShows_ != FirstListShows::InstalledCourses || !course) return;
  Q_EMIT courseChosen(*course, installedLibraries_->lines());
}

void MainWindow::onInstalledLibraryDoubleClicked() {
  if (const auto library = installedLibraries_->selectedLine()) Q_EMIT libraryChosen(*library);
}

void MainWindow::onNameDoubleClicked() {
  // If forgetting fails, the message is shown and the name and lists stay. On success the
  // session's name is cleared before the lists and the signal, so nothing after it runs under the
  // old name.
  if (auto forgotten = forgetPlayer(session_.machine, session_.workspace, session_.playerName); !forgotten) {
    session_.messages.show(forgotten.error().message);
    return;
  }
  session_.playerName.clear();
  clearLists();
  Q_EMIT nameForgotten();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The double-click is consumed (true), so the line edit never selects a word for it. Every other
  // event, and every event for other objects, goes on to QWidget.
  if (watched == playerName_ && event->type() == QEvent::MouseButtonDblClick) {
    onNameDoubleClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

// The local files a drag carries; empty when it carries anything else as well.
QStringList droppedFiles(const QMimeData* data) {
  QStringList files;
  // With no URLs, or with even one URL that is not a local file, the result is empty and the whole
  // drag is refused.
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    files << localFileText(localFilePath(url));  // the name's bytes kept, whatever their character set
  }
  return files;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Enter and move apply the same test, so the drop cursor stays accepted for the whole drag over
  // the window.
  if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QStringList files = droppedFiles(event->mimeData());
  // Drags refused at enter can still reach this point in principle, so the list is tested again
  // before accepting.
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // The import may ask questions: it runs once the drop is over, so the program the files came
  // from is not held while a question waits for an answer.
  QTimer::singleShot(0, this, [this, files] { Q_EMIT receivedListsDropped(files); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The frame's close control ends the program as QUIT does.
  event->accept();
  Q_EMIT quitRequested();
}

}  // namespace fwx
