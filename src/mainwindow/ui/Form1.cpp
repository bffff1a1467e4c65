/*
 * Shows the main window: installed courses and libraries, the players in the game, the stored
 * course lists and the commands. Form_Load reads the text colour and the player name through the
 * session, then LIBCRS fills the lists from the inventory; without a valid name it hands over to
 * the login window. List1 shows installed courses, a stored player's list or a comparison result,
 * and Frame1's title tells which, which List1_DblClick checks. compare1, compare2 and resulting
 * are cleared on compare, reset and forgetting the name, and other windows are reached through
 * windows_.
 */
#include "mainwindow/ui/Form1.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "appearance/ui/Pictures.h"
#include "appearance/ui/colors.h"
#include "appearance/ui/frmAbout.h"
#include "courses/ui/coursedata.h"
#include "courses/ui/fileinfo.h"
#include "inventory/Inventory.h"
#include "inventory/StoredLists.h"
#include "mainwindow/Comparison.h"
#include "mainwindow/PlayerLists.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextColour.h"
#include "startup/Settings.h"
#include "startup/ui/Windows.h"
#include "startup/ui/login.h"

namespace fwx {

namespace {

// Frame1's title while List1 shows the installed courses; List1_DblClick compares against it.
const QString kInstalledCourses = QStringLiteral("Installed Courses");

QPushButton* button(const char* name, const QString& caption, const QString& toolTip, QWidget* parent) {
  auto* command = new QPushButton(caption, parent);
  command->setObjectName(QString::fromLatin1(name));
  // An empty tooltip leaves the button without one.
  if (!toolTip.isEmpty()) command->setToolTip(toolTip);
  return command;
}



}  // namespace

// List4 keeps its entries in the order added and takes UTF-8 text; the other three lists sort
// their lines.
Form1::Form1(Windows& windows, QWidget* parent)
    : QWidget(parent),
      Text1(named(new QLineEdit(this), "Text1")),
      Frame1(named(new QGroupBox(kInstalledCourses, this), "Frame1")),
      List1(named(new ListBox(ListBox::Order::Sorted, Frame1), "List1")),
      Label2(named(new QLabel(Frame1), "Label2")),
      Frame2(named(new QGroupBox(QStringLiteral("My Installed Libs"), this), "Frame2")),
      List2(named(new ListBox(ListBox::Order::Sorted, Frame2), "List2")),
      Label3(named(new QLabel(Frame2), "Label3")),
      Frame3(named(new QGroupBox(QStringLiteral("Players In Game"), this), "Frame3")),
      List3(named(new ListBox(ListBox::Order::Sorted, Frame3), "List3")),
      Command6(button("Command6", QStringLiteral("Clear List"), QStringLiteral("Clears the Players In Game List"), Frame3)),
      Frame4(named(new QGroupBox(QStringLiteral("Lists Stored"), this), "Frame4")),
      List4(named(new ListBox(ListBox::Order::AsAdded, ListBox::Text::Utf8, Frame4), "List4")),
      Command1(button("Command1", QStringLiteral("View List"), QStringLiteral("View the highlighted players list"), Frame4)),
      Command2(button("Command2", QStringLiteral("<<ADD"), QStringLiteral("Add a player to the player in game list"), this)),
      Command3(button("Command3", QStringLiteral("DEL>>"), QStringLiteral("Remove a Player from the Player in game list."), this)),
      Command4(button("Command4", QStringLiteral("COMPARE"),
                      QStringLiteral("Click on this button to compare 2 or more course lists"), this)),
      Command5(button("Command5", QStringLiteral("RESET"),
                      QStringLiteral("Click on this if you want to reset the utility to its start condition"), this)),
      Command7(button("Command7", QStringLiteral("CREDITS"), {}, this)),
      Command8(button("Command8", QStringLiteral("QUIT"), {}, this)),
      Command9(button("Command9", QStringLiteral("CONFIGURE COLOURS"), {}, this)),
      Picture1(named(new QLabel(this), "Picture1")),
      Picture2(named(new QLabel(this), "Picture2")),
      Picture3(named(new QLabel(this), "Picture3")),
      Label1(named(new QLabel(QStringLiteral("Tarvesk's Fairwaydex is free for every player of the game."), this), "Label1")),
      choosePrefix(named(new QAction(QStringLiteral("Choose Game &Prefix..."), this), "ChoosePrefix")),
      prefixStatus(named(new QLabel(this), "PrefixStatus")),
      windows_(windows) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tarvesk's Fairwaydex V4.0"));
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setToolTip(QStringLiteral("Double Click in this box to change the name."));
  List1->setToolTip(QStringLiteral("Double Click on an individual course to see needed Library files."));
  List2->setToolTip(QStringLiteral("Double Click on an individual library name to retrieve the date and time stamp."));
  List3->setToolTip(QStringLiteral("This window lists players in the game"));
  List4->setToolTip(QStringLiteral(
      "This window show a list of stored course lists. To see someones list just highlight it and click on VIEW LIST"));
  Picture1->setPixmap(decorativePicture(Picture::MainLeft));
  Picture2->setPixmap(decorativePicture(Picture::MainCentre));
  Picture3->setPixmap(decorativePicture(Picture::MainRight));
  // Form_Load is not called here, so the lists stay empty until it is.
  buildLayout();
  connectHandlers();
}

void Form1::buildLayout() {
  auto* courses = new QVBoxLayout(Frame1);
  courses->addWidget(List1);
  courses->addWidget(Label2);
  auto* libraries = new QVBoxLayout(Frame2);
  libraries->addWidget(List2);
  libraries->addWidget(Label3);
  auto* players = new QVBoxLayout(Frame3);
  players->addWidget(List3);
  players->addWidget(Command6);
  auto* stored = new QVBoxLayout(Frame4);
  stored->addWidget(List4);
  stored->addWidget(Command1);

  auto* addRemove = new QVBoxLayout;
  addRemove->addStretch();
  addRemove->addWidget(Command2);
  addRemove->addWidget(Command3);
  addRemove->addStretch();

  auto* header = new QHBoxLayout;
  header->addWidget(Picture1);
  header->addStretch();
  header->addWidget(Picture2);
  header->addWidget(Text1, 1);
  header->addWidget(Picture3);
  header->addStretch();

  auto* lists = new QHBoxLayout;
  lists->addWidget(Frame1, 3);
  lists->addWidget(Frame2, 2);
  lists->addWidget(Frame3, 2);
  lists->addLayout(addRemove);
  lists->addWidget(Frame4, 3);

  auto* actions = new QHBoxLayout;
  // The action buttons, left to right: COMPARE, RESET, CONFIGURE COLOURS, CREDITS, QUIT.
  for (QPushButton* command : {Command4, Command5, Command9, Command7, Command8}) actions->addWidget(command);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(lists, 1);
  layout->addLayout(actions);
  layout->addWidget(Label1, 0, Qt::AlignHCenter);

  auto* menuBar = named(new QMenuBar(this), "MenuBar");
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("FileMenu"));
  file->addAction(choosePrefix);
  // setMenuBar places the menu above everything else in the layout.
  layout->setMenuBar(menuBar);
  prefixStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Hidden until showPrefixStatus is given non-empty text; empty text hides it again.
  prefixStatus->setVisible(false);
  layout->addWidget(prefixStatus);
  resize(1100, 560);
}

void Form1::showPrefixStatus(const QString& text) {
  prefixStatus->setText(text);
  prefixStatus->setVisible(!text.isEmpty());
}

void Form1::connectHandlers() {
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
  connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
  connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
  connect(List1, &QListWidget::itemDoubleClicked, this, &Form1::List1_DblClick);
  connect(List2, &QListWidget::itemDoubleClicked, this, &Form1::List2_DblClick);
  // QLineEdit has no double-click signal, so Text1's double-clicks are caught in eventFilter.
  Text1->installEventFilter(this);
}

void Form1::Form_Load() {
  Session& session = windows_.session();
  List1->clear();
  List2->clear();
  List3->clear();
  List4->clear();

  // The colour index is kept in the session for the other windows.
  session.textColourIndex = loadTextColour(session.machine, session.workspace);
  applyTextColour({Text1, Frame1, Frame2, Frame3, Frame4, Label2, Label3}, session.textColourIndex);

  // Reread on each load, so an identity removed while the program ran is noticed here.
  auto name = readPlayerName(session.machine, session.workspace);
  if (!name) {
    // No valid identity any more (removed or spoilt while the program ran): ask for a name
    // instead of writing a course list under an empty or unsafe one.
    login& prompt = windows_.loginWindow();
    prompt.Text1_Click();
    prompt.show();
    hide();
    return;
  }
  // The name is set only after it was read, so LIBCRS runs under it.
  session.playerName = *name;
  Text1->setText(toQt(session.playerName));
  LIBCRS();
}

void Form1::LIBCRS() {
  Session& session = windows_.session();
  const Inventory inventory = runInventory(session.machine, session.workspace, session.playerName);
  List2->setLines(inventory.libraries);
  List1->setLines(inventory.courses);
  Label2->setText(toQt(countCaption(static_cast<std::size_t>(List1->count()), " Installed")));
  Label3->setText(toQt(countCaption(static_cast<std::size_t>(List2->count()), " Installed")));
  List4->setLines(inventory.storedLists);
  // Messages are taken from the inventory along with the session's record of notes already shown
  // this run.
  session.messages.showAll(messagesToTell(inventory, session.notesShownThisRun));
}

std::string Form1::selectedStoredPlayer() const {
  auto entry = List4->selectedLine();
  // No selection gives an empty string, which Command2 treats as nothing to add.
  return entry ? playerOfStoredListEntry(*entry) : std::string();
}

void Form1::Command1_Click() {
  if (!List4->selectedLine()) return;
  Session& session = windows_.session();
  const std::string player = selectedStoredPlayer();
  auto courses = readPlayerCourseList(session.machine, session.workspace, player);
  if (!courses) {
    session.messages.show(courses.error());
    return;
  }
  List1->setLines(*courses);
  // Frame1's title becomes the player's name, so a double-click on List1 no longer opens the
  // course window.
  Frame1->setTitle(toQt(player));
  Label2->setText(toQt(countCaption(static_cast<std::size_t>(List1->count()), " Courses")));
}

void Form1::Command2_Click() {
  const std::string candidate = selectedStoredPlayer();
  if (candidate.empty()) return;
  // The same player is never added twice.
  for (const auto& player : List3->lines()) {
    if (player == candidate) return;
  }
  List3->addLine(candidate);
}

void Form1::Command3_Click() {
  const int row = List3->selectedRow();
  if (row >= 0) List3->removeAt(row);
}

void Form1::Command4_Click() {
  Session& session = windows_.session();
  // Fewer than two players: a message, and nothing on the form changes.
  if (List3->count() < 2) {
    session.messages.show("You need 2 players or more on the list to compare them");
    return;
  }
  const QString frameBefore = Frame1->title();
  const QString countBefore = Label2->text();
  Frame1->setTitle(QStringLiteral("PLEASE WAIT"));
  // Repainted at once, as the reading and comparing below run without returning to the event loop.
  Frame1->repaint();
  Label2->setText(QStringLiteral("PLEASE WAIT"));
  Label2->repaint();

  // Every list is read whole first and then looked at in place: its text stays put while the
  // comparison runs, and no string is made for each of tens of thousands of courses.
  std::vector<std::string> texts;
  for (const auto& player : List3->lines()) {
    auto text = readPlayerCourseListText(session.machine, session.workspace, player);
    if (!text) {
      // A list that cannot be read puts back the title and count shown before.
      Frame1->setTitle(frameBefore);
      Label2->setText(countBefore);
      session.messages.show(text.error());
      return;
    }
    texts.push_back(std::move(*text));
  }
  std::vector<LineViews> playerLists;
  playerLists.reserve(texts.size());
  // The views point into texts, which must stay alive and unchanged as long as playerLists is
  // used.
  for (const auto& text : texts) playerLists.push_back(splitLineViews(text));
  compare2.clear();
  resulting.clear();
  // Only compare1 holds a result after a comparison; compare2 and resulting were just cleared.
  compare1 = commonCourses(playerLists);
  List1->setLines(compare1);
  Frame1->setTitle(QStringLiteral("Compared List"));
  Frame1->repaint();
  Label2->setText(toQt(countCaption(static_cast<std::size_t>(List1->count()), " Matching")));
  Label2->repaint();
}

void Form1::Command5_Click() {
  compare1.clear();
  compare2.clear();
  resulting.clear();
  List1->clear();
  List2->clear();
  List3->clear();
  List4->clear();
  // The title goes back to Installed Courses before Form_Load, so double-clicks on List1 open
  // courses again.
  Frame1->setTitle(kInstalledCourses);
  Form_Load();
}

void Form1::Command6_Click() { List3->clear(); }

void Form1::Command7_Click() { windows_.creditsWindow().show(); }

void Form1::Command8_Click() { windows_.quit(); }

void Form1::Command9_Click() {
  // The main window is disabled while the colour chooser is shown.
  setEnabled(false);
  windows_.colourChooser().show();
}

void Form1::List1_DblClick() {
  // Only the installed courses open the course window, and only with a line selected.
  if (Frame1->title() != kInstalledCourses || !List1->selectedLine()) return;
  windows_.courseWindow().show();
}

void Form1::List2_DblClick() {
  if (!List2->selectedLine()) return;
  windows_.libraryPropertiesWindow().show();
}

void Form1::Text1_DblClick() {
  Session& session = windows_.session();
  // The files go first: if one cannot be deleted, the message shows and the name, lists and
  // results stay as they are.
  if (auto forgotten = forgetPlayer(session.machine, session.workspace, session.playerName); !forgotten) {
    session.messages.show(forgotten.error());
    return;
  }
  session.playerName.clear();
  List1->clear();
  List2->clear();
  List3->clear();
  List4->clear();
  compare1.clear();
  compare2.clear();
  resulting.clear();
  login& prompt = windows_.loginWindow();
  // The login window is loaded before it shows; the main window hides until a name is given.
  prompt.Form_Load();
  prompt.show();
  hide();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::MouseButtonDblClick) {
    Text1_DblClick();
    // Returning true keeps the double-click from reaching the line edit.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
  // The frame's close control ends the program as QUIT does.
  event->accept();
  Command8_Click();
}

}  // namespace fwx
