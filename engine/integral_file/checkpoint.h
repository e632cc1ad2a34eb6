#pragma once
// The hook through which an integral method checkpoints its progress into
// the integral file. The methods call it at every point where the file may
// be rewritten (after every stored two-electron integral too); the writer
// decides whether to rewrite the file now, so a call must stay cheap.
#include <functional>

#include "engine/case/case_storage.h"

namespace kalp {

using CheckpointWriter = std::function<void(const IntegralProgress&)>;

}  // namespace kalp
