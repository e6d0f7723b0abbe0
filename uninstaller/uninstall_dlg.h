// The uninstall dialog: it holds what Uninst.dat lists, asks the user, and
// removes the product's files, folders and registry keys.
#ifndef QOR_UNINSTALL_DLG_H
#define QOR_UNINSTALL_DLG_H

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_output.h"
#include "platform/registry.h"
#include "uninst_list.h"

namespace qor {

class CQorUninstallDlg : public platform::DialogBase {
 public:
  CQorUninstallDlg(platform::MessageOutput& messages, const platform::Registry& registry);
  CQorUninstallDlg(const CQorUninstallDlg&) = delete;
  CQorUninstallDlg& operator=(const CQorUninstallDlg&) = delete;
  virtual ~CQorUninstallDlg() = default;

  // Reads "<install folder>/Uninst.dat" into m_header and m_items. False, after
  // its message, when the file cannot be read (a link, a FIFO, a device or any
  // other file that is not a regular one included), is shorter than a header,
  // or has another version than 1; a short item list keeps the items read and
  // sets m_bFileError.
  bool ReadUninstallFile();
  bool LoadUninstallData();

  // The registry clean-up. The hive is 0 for HKEY_LOCAL_MACHINE and 1 for
  // HKEY_CURRENT_USER; every failure passes silently. A vendor or product name
  // that is no single key name (it holds the separator '\') is a fault of the
  // list file: it sets m_bFileError, and neither the product's keys nor its
  // installed-programs entry are touched.
  void DeleteProductKeys();
  // Deletes every key below SOFTWARE\path, depth first; SOFTWARE\path stays.
  void DeleteSubKeys(int hive, const char* path);
  // True when SOFTWARE\name opens and has no subkey.
  bool IsKeyEmpty(int hive, const char* name);
  // Deletes the product's entry in the installed-programs list of
  // HKEY_LOCAL_MACHINE; 1 when that list's key opened, else 0.
  int DeleteUninstallEntry();

  // The dialog: its caption and texts name the product.
  bool OnInitDialog() override;
  // "Entfernen": unless the product runs, removes its files, folders and
  // registry keys and shows the outcome; then ends the dialog. "&Abbrechen"
  // is the base's cancel and removes nothing.
  void OnOK() override;
  // True while the product's running marker exists.
  bool IsProductRunning();
  // Deletes the listed files of kind 0 (below the install folder) and of
  // kinds 2 to 5 (below a shell folder, with the folders they emptied) and
  // takes them out of the list; then Uninst.dat, the install folder and the
  // vendor folder. An item path that could leave its base sets m_bFileError.
  void DeleteFiles();
  // Removes the empty first-level folders of path whose names do not begin
  // with '.', then path itself; 1 when path went.
  int RemoveInstallFolder(const char* path);
  // Cuts path to the install folder's parent and removes that folder when it
  // is empty and named like the vendor; 1 when the names matched.
  int RemoveVendorFolder(char* path);

  // The items of Uninst.dat, each an owned 512-byte buffer: whoever takes one
  // out of the list frees it, and the dialog frees the rest.
  std::vector<std::unique_ptr<tagQorUninstallItem>> m_items;
  // The install folder from the command line, in the system's bytes.
  std::string m_strInstallDir;
  // 1 when Uninst.dat proved faulty: fewer items than its header announced,
  // an item path that could leave its base, or a name that is no key name.
  int m_bFileError = 0;
  // The 512 header bytes as read.
  tagQorUninstallHeader m_header{};

 protected:
  // False, after setting m_bFileError, when the header's vendor or product
  // name would not stay one name in a key path.
  bool CheckKeyNames();
  // Shows a text of the text list (code page 1252) as a message box.
  void ShowMessage(const char* text, unsigned type);

  platform::MessageOutput& messages_;
  const platform::Registry& registry_;
};

}  // namespace qor

#endif
