#pragma once

namespace platform::desktop {

/// Makes the heap keep what is freed, and grow in huge pages. Call it before any thread starts.
///
/// Left alone, every large picture gets fresh memory from the system, one fault for each 4 KB.
/// That can take longer than decoding it, and in a virtual machine longer than a frame.
void prepareHeap();

}  // namespace platform::desktop
