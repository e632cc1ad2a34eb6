#pragma once
// One run at a time in a folder: two runs there would write the same case
// files ("RESULT\1.RES") and each other's cases into their run files.
namespace kalp {

// Holds a lock on the current directory itself (flock) for its lifetime,
// which the system lets go when the process ends, however it ends; nothing
// is written for it. Throws FileError naming the folder while another run
// holds it. A folder that cannot be locked at all (one that cannot be
// opened, a file system without locks) is left unlocked: the run's own
// files then report what is wrong.
class FolderLock {
 public:
  FolderLock();
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace kalp
