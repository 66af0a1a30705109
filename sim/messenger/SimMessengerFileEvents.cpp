/*
 * Turns a numeric event kind into one IKavoMessengerUI callback and hands it to Post. The switch
 * builds a single named operation whose lambda carries copies of the ids, percent or result it
 * needs, and every accepted kind leaves through the same Post call. A kind without a case returns
 * false before anything is posted.
 */
#include "sim/messenger/SimMessenger.h"

namespace sim {

using ns_kavo_messager::FileTransferResult;
using ns_kavo_messager::IKavoMessengerUI;

bool SimMessenger::RaiseFileEvent(int kind, const std::u16string& transferId,
                                  const std::u16string& fileId, int percent, INT_PTR result) {
  const std::u16string t = transferId, f = fileId;
  // Kinds 5 and 8 raise the same callback and differ only in the state put in the record: uploaded
  // for 5, downloaded for 8. The returned lambda copies the file id again, so it stays valid after
  // this helper is gone.
  auto completed = [f](int state) {
    return [f, state](IKavoMessengerUI* ui) {
      FileTransferResult record;
      record.state = state;
      record.fileId = f;
      ui->OnFileTransferCompleted(record);
    };
  };
  SinkOp op;
  switch (kind) {
    case 0:
      op = {"IKavoMessengerUI::OnFileProgress", [t, f, percent](IKavoMessengerUI* ui) {
              ui->OnFileProgress(t.c_str(), f.c_str(), percent, 0, 0);
            }};
      break;
    case 1:
      // Carries no file id, so `fileId` is ignored for this kind.
      op = {"IKavoMessengerUI::OnFileProgressById", [t, percent](IKavoMessengerUI* ui) {
              ui->OnFileProgressById(t.c_str(), percent, 0, 0);
            }};
      break;
    case 2:
      op = {"IKavoMessengerUI::OnFileInfoUpdated",
            [f](IKavoMessengerUI* ui) { ui->OnFileInfoUpdated(f.c_str()); }};
      break;
    case 4:
      op = {"IKavoMessengerUI::OnFileShared", [t, f, result](IKavoMessengerUI* ui) {
              ui->OnFileShared(t.c_str(), f.c_str(), result);
            }};
      break;
    case 5:
      op = {"IKavoMessengerUI::OnFileTransferCompleted",
            completed(ns_kavo_messager::FileTransfer_Uploaded)};
      break;
    case 7:
      op = {"IKavoMessengerUI::OnFileRemoved", [t, f, result](IKavoMessengerUI* ui) {
              ui->OnFileRemoved(t.c_str(), f.c_str(), result);
            }};
      break;
    case 8:
      op = {"IKavoMessengerUI::OnFileTransferCompleted",
            completed(ns_kavo_messager::FileTransfer_Downloaded)};
      break;
    case 10:
      op = {"IKavoMessengerUI::OnFileShareCompleted", [t, f, result](IKavoMessengerUI* ui) {
              ui->OnFileShareCompleted(t.c_str(), f.c_str(), result);
            }};
      break;
    case 11:
      op = {"IKavoMessengerUI::OnFileTransferReset", [t, f, result](IKavoMessengerUI* ui) {
              ui->OnFileTransferReset(t.c_str(), f.c_str(), result);
            }};
      break;
    case 12:
      op = {"IKavoMessengerUI::OnFileEvent", [t, f, result](IKavoMessengerUI* ui) {
              // Unlike the neighbouring callbacks, this one takes the result first, then the two
              // ids.
              ui->OnFileEvent(result, t.c_str(), f.c_str(), u"");
            }};
      break;
    case 13:
      op = {"IKavoMessengerUI::OnFileDeleted",
            [f](IKavoMessengerUI* ui) { ui->OnFileDeleted(f.c_str()); }};
      break;
    // The numbering has gaps: 3, 6 and 9, for example, end here.
    default: return false;
  }
  // There is no work to run before the event, hence the null first argument, where SearchDirectory
  // passes a lambda.
  Post(nullptr, {std::move(op)});
  return true;
}

}  // namespace sim
