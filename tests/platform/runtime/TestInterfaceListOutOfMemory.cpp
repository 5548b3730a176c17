#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Logged.h"
#include "Probe.h"
#include "ReplacedAllocation.h"
#include "runtime/Counted.h"
#include "runtime/Exceptions.h"
#include "runtime/InterfaceList.h"
#include "runtime/InterfacedObject.h"

namespace {
// One thread only: while set, every allocation through operator new fails.
bool failAllocations = false;
}  // namespace

void* TestAllocate(std::size_t size) {
  if (failAllocations) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void TestDeallocate(void* block) noexcept { std::free(block); }

namespace runtime_test {
namespace {

using runtime::Counted;
using runtime::TInterfaceList;

// Memory runs out for as long as this lives. No gtest assertion runs meanwhile, since
// reporting allocates.
class OutOfMemory {
 public:
  OutOfMemory() { failAllocations = true; }
  ~OutOfMemory() { failAllocations = false; }
  OutOfMemory(const OutOfMemory&) = delete;
  OutOfMemory& operator=(const OutOfMemory&) = delete;
};

enum class Outcome { Added, OutOfMemory, OtherException };

// Sets `message` to the EOutOfMemory text, if that is what the Add raised.
Outcome TryAdd(TInterfaceList& list, runtime::Borrowed<IUnknown> item, std::string& message) {
  message.reserve(64);  // so that copying the text needs no memory
  OutOfMemory noMemory;
  try {
    list.Add(item);
    return Outcome::Added;
  } catch (const runtime::EOutOfMemory& e) {
    message = e.what();
    return Outcome::OutOfMemory;
  } catch (...) {
    return Outcome::OtherException;
  }
}

TEST(InterfaceListOutOfMemory, FirstAddRaisesAndLeavesListAndItemUnchanged) {
  World w;
  TInterfaceList list;
  const Counted<IUnknown> item{w.New("a")};
  w.Start();
  std::string message;
  EXPECT_EQ(TryAdd(list, item, message), Outcome::OutOfMemory);
  EXPECT_EQ(message, "Out of memory");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(w.log, Events{}) << "the failed Add counted the item";

  EXPECT_EQ(list.Add(item), 0) << "the list is unusable after running out of memory";
  EXPECT_EQ(w.log, Events{"a.AddRef"});
}

// Keeps adding until an Add needs memory, then checks that the entries it had are untouched.
// The items are counted objects, whose AddRef needs no memory, unlike a probe's log.
TEST(InterfaceListOutOfMemory, AddThatMustGrowRaisesAndKeepsTheEntries) {
  Events log;
  TInterfaceList list;
  std::vector<TLogged*> held{runtime::Create<TLogged>(log)};
  list.Add(held.back());

  std::string message;
  Outcome outcome = Outcome::Added;
  std::int32_t failedItemCount = -1;
  for (int i = 1; i < 4096 && outcome == Outcome::Added; ++i) {
    TLogged* next = runtime::Create<TLogged>(log);
    const Counted<IUnknown> nextRef = next;
    outcome = TryAdd(list, nextRef, message);
    if (outcome == Outcome::Added) {
      held.push_back(next);
    } else {
      failedItemCount = next->RefCount();
    }
  }
  ASSERT_EQ(outcome, Outcome::OutOfMemory) << "no Add ever needed memory";
  EXPECT_EQ(message, "Out of memory");
  EXPECT_EQ(failedItemCount, 1) << "the failed Add changed the item's count";
  EXPECT_EQ(list.Count(), static_cast<std::int32_t>(held.size()));
  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(held[i]->RefCount(), 1) << "entry " << i;
    EXPECT_EQ(list.Get(static_cast<std::int32_t>(i)).Get(), runtime::ToInterface<IUnknown>(held[i]))
        << "entry " << i;
  }
  const auto liveBeforeClear = runtime::TInterfacedObject::LiveInstancesForTesting();
  list.Clear();
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(),
            liveBeforeClear - static_cast<std::int64_t>(held.size()));
}

// A handler whose append fails: its own reference is the only one left, so the exception
// destroys the new object on the way out.
void AppendNewObject(TInterfaceList& list, Events& log) {
  const Counted<IUnknown> created = runtime::Create<TLogged>(log);
  OutOfMemory noMemory;
  list.Add(created);
}

TEST(InterfaceListOutOfMemory, NewObjectDiesWhenItsAppendFails) {
  Events log;
  log.reserve(8);
  TInterfaceList list;
  const auto liveBefore = runtime::TInterfacedObject::LiveInstancesForTesting();
  bool raised = false;
  try {
    AppendNewObject(list, log);
  } catch (const runtime::EOutOfMemory&) {
    raised = true;
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(log, (Events{"TLogged.Create count 1", "TLogged.Destroy"}));
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore);
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace runtime_test
