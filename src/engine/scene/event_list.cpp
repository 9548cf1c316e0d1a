/*
 * Turns written calls such as `Door.Hide()` into bound callbacks and runs them in order, with
 * waits between. Reading a list only creates its shared steps and postpones the parsing of the
 * items, so the steps are incomplete until the reader has run its postponed work. Then an item is
 * cut into target, component, operation and arguments, matched by name and argument count, and
 * bound. Running walks the steps and, at a wait, hands the rest of the list to a timer.
 */
#include "engine/scene/event_list.h"

#include <fmt/core.h>

#include "engine/core/scheduler.h"
#include "engine/scene/type_table.h"

namespace Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// `Target.Operation(arguments)` or `Target.Component.Operation(arguments)`.
struct WrittenCall {
  // `where` stays a reference, so the value must outlive this object.
  explicit WrittenCall(const Value& written) : where(written) {
    const std::string_view text = written.Text();
    const size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) {
      written.Fail(fmt::format("'{}' is not a call such as Door.Hide(); quote one that holds a comma", text));
    }
    arguments = Trimmed(text.substr(open + 1, text.size() - open - 2));
    const size_t first = text.substr(0, open).find('.');
    const size_t last = text.substr(0, open).rfind('.');
    // Without a dot `last` is npos, and npos + 1 wraps to 0: `wait(0.5)` gives the operation
    // `wait` and an empty target.
    operation = text.substr(last + 1, open - last - 1);
    if (first != std::string_view::npos) target = text.substr(0, first);
    // In `Door.Lock.Open(1)` the dots at 4 and 9 enclose the component `Lock`; in `Door.Hide()`
    // both searches find the same dot.
    if (first != last) component = text.substr(first + 1, last - first - 1);
  }

  // Cuts at plain commas, whatever surrounds them: `1, 2` gives two values, `1,` gives `1` and an
  // empty one, and no text gives none.
  std::vector<Value> Split() const {
    std::vector<Value> values;
    for (size_t start = 0; !arguments.empty() && start <= arguments.size();) {
      const size_t comma = std::min(arguments.find(',', start), arguments.size());
      values.push_back(where.Scalar(std::string(Trimmed(arguments.substr(start, comma - start)))));
      start = comma + 1;
    }
    return values;
  }

  const Value& where;
  std::string_view target, component, operation, arguments;
};

Callback<> BindAction(Entity& target, const TypeInfo::Action& action, std::span<const Value> arguments,
                      Reader& reader) {
  // The cast yields the address of the most derived object, which the erased functions of TypeInfo
  // cast back from; the Entity's own address may differ.
  void* whole = dynamic_cast<void*>(&target);
  return Bind(&target, [call = action.bind(whole, arguments, reader), whole] { call(whole); });
}

// Empty when nothing on the object takes that many arguments.
Callback<> BindOn(Object& object, const WrittenCall& call, std::span<const Value> arguments, Reader& reader) {
  const TypeTable& types = TypeTable::Current();
  Callback<> bound;
  for (const auto& component : object.Components()) {
    const TypeTable::Type* type = types.Find(*component);
    if (!type || (!call.component.empty() && call.component != type->name)) continue;
    const TypeInfo::Action* action = type->info->FindAction(call.operation, arguments.size());
    if (!action) continue;
    if (bound)
      call.where.Fail(fmt::format("several components of '{}' have '{}'", call.target, call.operation));
    bound = BindAction(*component, *action, arguments, reader);
  }
  // The object's own operations come last, so a component's operation hides one of the same name
  // and argument count.
  if (bound || !call.component.empty()) return bound;
  const TypeInfo::Action* action = types.ObjectInfo().FindAction(call.operation, arguments.size());
  return action ? BindAction(object, *action, arguments, reader) : nullptr;
}

Callback<> BindCall(const WrittenCall& call, Reader& reader) {
  Object& object = reader.FindObject(call.where.Scalar(std::string(call.target)));
  // The split reading goes first: `Sign.Say(Stop, thief)` looks for a Say with two arguments, and
  // only then for one that takes `Stop, thief` whole.
  if (Callback<> bound = BindOn(object, call, call.Split(), reader)) return bound;
  // One text that holds commas, or is empty.
  const Value whole = call.where.Scalar(std::string(call.arguments));
  if (Callback<> bound = BindOn(object, call, {&whole, 1}, reader)) return bound;
  call.where.Fail(fmt::format("unknown operation '{}' of '{}'", call.operation, call.target));
}

}  // namespace

void EventList::RunFrom(size_t first) const {
  if (!steps_) return;
  const EventList list = *this;  // a call may replace the list that this is
  for (size_t i = first; i < list.steps_->size(); ++i) {
    const Step& step = (*list.steps_)[i];
    // In `[A, wait(0.5), B]` the wait is step 1, so the timer resumes at step 2. The captured copy
    // keeps the steps alive until then.
    if (step.wait > 0) return After(step.wait, Bind(list.owner_, [list, i] { list.RunFrom(i + 1); }));
    step.call();
  }
}

void Codec<EventList>::Read(const Value& value, EventList& out, Reader& reader) {
  out.owner_ = reader.self;
  // A new vector, not a cleared one, because copies of the earlier value still share the old
  // steps.
  out.steps_ = std::make_shared<std::vector<EventList::Step>>();
  for (const Value& item : value.List()) {
    if (item.IsList()) item.Fail("expected a call");
    // The item is copied and the steps are held by pointer, as this runs after Read has returned;
    // the reader is only referenced and must live until then. An item that fails adds no step.
    reader.Later(item, [item, steps = out.steps_, &reader] {
      const WrittenCall call(item);
      if (call.target.empty() && call.operation == "wait") {
        steps->push_back({item.Scalar(std::string(call.arguments)).Number(), nullptr});
      } else {
        steps->push_back({0, BindCall(call, reader)});
      }
    });
  }
}

void CallLater(Component& component, std::string_view operation, double seconds) {
  const TypeTable::Type* type = TypeTable::Current().Find(component);
  const TypeInfo::Action* action = type ? type->info->FindAction(operation, 0) : nullptr;
  if (!action) {
    throw std::invalid_argument(
        fmt::format("{} has no operation '{}'", component.GetObject().name, operation));
  }
  // With no arguments to read, binding needs a reader only to fill the parameter.
  Reader unused;
  After(seconds, BindAction(component, *action, {}, unused));
}

}  // namespace Engine
