// The uninstall dialog's face, its cancel, and the running marker that keeps
// a running product from being removed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "platform/running_marker.h"
#include "support/own_semaphore.h"
#include "support/removal_world.h"
#include "support/unprivileged.h"

namespace qor {
namespace {

using platform::Control;
using platform::Hive;
using testkit::kInstall;
using testkit::Message;
using testkit::OwnSemaphore;
using testkit::RemovalWorld;
using testkit::UninstWriter;
using Names = std::vector<std::string>;

// The header gives the product name with the single byte \xE9, while every expected string below
// spells it as "Café", so the caption and the three texts must all carry the name in that
// spelling.
TEST(UninstallDialog, ShowsCaptionTextsAndButtonsWithTheProductName) {
  RemovalWorld w;
  w.load(UninstWriter().header("Vendor", "Caf\xE9 Kasse", 0));
  EXPECT_TRUE(w.dlg.OnInitDialog());
  // The caption is the product name followed by " Uninstall".
  EXPECT_EQ(w.window.caption, "Café Kasse Uninstall");
  const std::map<Control, std::string> texts = {
      {Control::product_hint,
       "Wenn Sie nur eine neue Version von Café Kasse installieren möchten, sollten Sie jetzt auf die "
       "Schaltfläche \"Abbrechen\" klicken."},
      {Control::update_hint,
       "Das Installationsprogramm der neuen Version erkennt automatisch Ihre alte Programminstallation und "
       "aktualisiert diese auch richtig."},
      {Control::question,
       "Nur wenn Sie das Programm auf diesem Computer nicht mehr verwenden möchten, sollten Sie jetzt auf "
       "die "
       "Schaltfläche \"Entfernen\" drücken.\n\nWollen Sie das Programm jetzt wirklich entfernen?"},
      {Control::ok, "Entfernen"},
      {Control::cancel, "&Abbrechen"},
  };
  // The whole map is compared, so a control that gets an extra text, or loses one, fails here as
  // well as a wrong wording.
  EXPECT_EQ(w.window.texts, texts);
  // Initialising the dialog records no window event, in particular no end of the dialog.
  EXPECT_EQ(w.window.events, Names{});
}

TEST(UninstallDialog, CancelEndsTheDialogAndRemovesNothing) {
  RemovalWorld w;
  w.world.write_file(std::string(kInstall) + "/datei", "x");
  w.load(UninstWriter().header("Vendor", "Produkt", 1).item(0, "datei"));
  // Cancel ends the dialog with code 2 before anything is removed: the installed file, Uninst.dat
  // and the one item loaded from the header all stay, and no message is shown.
  w.dlg.OnCancel();
  EXPECT_EQ(w.window.events, Names{"end 2"});
  EXPECT_TRUE(w.world.exists(std::string(kInstall) + "/datei"));
  EXPECT_TRUE(w.world.exists(std::string(kInstall) + "/Uninst.dat"));
  EXPECT_EQ(w.dlg.m_items.size(), 1u);
  EXPECT_EQ(w.messages.messages, std::vector<Message>{});
}

TEST(RunningMarker, NamesTheSemaphoreAfterTheProduct) {
  EXPECT_EQ(platform::running_semaphore_name("Produkt"), "/Produkt-RUNNING");
  // The bytes \xFC\xDF come out as "üß". A slash in the product name becomes %2F and the percent
  // sign itself becomes %25, so an escape in the name cannot be confused with a literal one.
  EXPECT_EQ(platform::running_semaphore_name("Gr\xFC\xDF/e 100%"), "/Grüß%2Fe 100%25-RUNNING");
}

TEST(RunningMarker, RunningProductKeepsEverything) {
  RemovalWorld w;
  OwnSemaphore marker;
  w.world.write_file(std::string(kInstall) + "/datei", "x");
  // The vendor key exists in both hives, so the unchanged snapshots at the end show that the
  // refusal came before any registry cleanup.
  for (Hive hive : {Hive::local_machine, Hive::current_user}) {
    w.world.make_key(hive, "SOFTWARE\\Vendor\\" + marker.product());
  }
  w.load(UninstWriter().header("Vendor", marker.product(), 1).item(0, "datei"));
  // This precondition shows that only the semaphore created next makes the product count as
  // running.
  ASSERT_FALSE(w.dlg.IsProductRunning());
  marker.create(0600);
  const auto machine_keys = w.world.snapshot(Hive::local_machine);
  const auto user_keys = w.world.snapshot(Hive::current_user);

  w.dlg.OnOK();

  const Message running{marker.product() + " wird noch ausgeführt. Vor dem Deinstallieren muß " +
                            marker.product() + " beendet werden.",
                        0x40};
  EXPECT_EQ(w.messages.messages, std::vector<Message>{running});
  // Even when the product is running, OK still ends the dialog, with code 1.
  EXPECT_EQ(w.window.events, Names{"end 1"});
  EXPECT_TRUE(w.world.exists(std::string(kInstall) + "/datei"));
  EXPECT_TRUE(w.world.exists(std::string(kInstall) + "/Uninst.dat"));
  EXPECT_EQ(w.dlg.m_items.size(), 1u);
  EXPECT_EQ(w.world.snapshot(Hive::local_machine), machine_keys);
  EXPECT_EQ(w.world.snapshot(Hive::current_user), user_keys);
}

TEST(RunningMarker, SemaphoreOfAnotherUserCountsAsRunning) {
  // The test needs root so it can create the semaphore and then check it from an unprivileged
  // process, which mode 0600 keeps out.
  QOR_SKIP_UNLESS_ROOT();
  OwnSemaphore marker;
  OwnSemaphore absent;
  marker.create(0600);
  // The lambda folds both checks into one number. 0 means refused access counted as running and
  // the absent semaphore did not. 1 means refused access was not counted, 2 means the missing
  // semaphore was, and 3 means both went wrong.
  EXPECT_EQ(testkit::run_unprivileged([&] {
              // Refused access counts as running; a missing semaphore does not.
              return (platform::semaphore_exists(marker.name()) ? 0 : 1) +
                     (platform::semaphore_exists(absent.name()) ? 2 : 0);
            }),
            0);
}

}  // namespace
}  // namespace qor
