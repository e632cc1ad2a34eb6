/*
 * Tests platform_qt::Form and WindowSlot. It checks a form's size in twips and its caption, and
 * that a slot makes one window on first use and forgets it once it is closed. It also checks that
 * a window closed from its own handler is deleted only later, and that deleting the owner takes
 * its windows along. The counter loads, reset before each test, counts Ventana constructions so a
 * test can tell a fresh window from a reused one.
 */
#include "generator/platform_qt/form.h"

#include <QPushButton>
#include <QtTest>

using platform_qt::Form;
using platform_qt::WindowSlot;

namespace {

int loads = 0;

class Ventana : public Form {
 public:
  // Sizes are in twips: 3000 × 1500 become 200 × 100 pixels, which is 15 twips to the pixel.
  explicit Ventana(QWidget* owner) : Form(owner, "Ventana", 3000, 1500) {
    ++loads;
    boton = new QPushButton("Cerrar", this);
  }
  QPushButton* boton;
};

// Delivers the posted DeferredDelete events, so windows closed earlier are destroyed now without
// running an event loop.
void drain_deferred_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class Forms : public QObject {
  Q_OBJECT

 private slots:
  void init() { loads = 0; }

  void sizeIsGivenInTwipsAndCaptionAsIs() {
    QWidget owner;
    Ventana ventana(&owner);
    QCOMPARE(ventana.size(), QSize(200, 100));
    QCOMPARE(ventana.windowTitle(), QString("Ventana"));
    QVERIFY(ventana.isWindow());
    QVERIFY(!(ventana.windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  void oneWindowMadeOnFirstUseAndForgottenWhenClosed() {
    QWidget owner;
    WindowSlot<Ventana> slot;
    QVERIFY(!slot.existing());
    Ventana& first = slot.get(&owner);
    QCOMPARE(&slot.get(&owner), &first);
    QCOMPARE(loads, 1);
    QPointer<Ventana> closed = &first;
    first.show();
    first.close();
    // The slot lets go of the window at close, even though the object lives on until its deferred
    // deletion.
    QVERIFY(!slot.existing());
    Ventana& second = slot.get(&owner);
    QVERIFY(&second != closed.data());
    QCOMPARE(loads, 2);
    drain_deferred_deletes();
    QVERIFY(closed.isNull());
    QCOMPARE(slot.existing(), &second);
  }

  // A handler that closes its own window and then uses the window again
  // gets a fresh one; the closing one goes only when the handler is done.
  void aWindowClosedFromItsOwnHandlerIsSafe() {
    QWidget owner;
    WindowSlot<Ventana> slot;
    Ventana& ventana = slot.get(&owner);
    ventana.show();
    Ventana* reopened = nullptr;
    QPointer<Ventana> original = &ventana;
    connect(ventana.boton, &QPushButton::clicked, &ventana, [&] {
      // The window must survive its own closing while the handler still runs, so that the
      // handler's use of it below is valid.
      slot.existing()->close();
      reopened = &slot.get(&owner);
      QVERIFY(!original.isNull());
      original->boton->setText("todavía aquí");
    });
    ventana.boton->click();
    drain_deferred_deletes();
    QVERIFY(original.isNull());
    QVERIFY(reopened);
    QCOMPARE(slot.existing(), reopened);
  }

  void closingTheOwnerTakesItsWindows() {
    auto* owner = new QWidget;
    WindowSlot<Ventana> slot;
    slot.get(owner);
    // Deleting the owner destroys the window it owns, and the slot must notice and hold nothing.
    delete owner;
    QVERIFY(!slot.existing());
  }
};

QTEST_MAIN(Forms)
#include "form_test.moc"
