// How a component or a record lists, once and beside its code, what content may set and call.
//
//   void Door::Describe(Schema<Door>& schema) {
//     schema.Base<Furniture>();
//     schema.Field("key", &Door::key);
//     schema.Text("hint", &Door::hint);
//     schema.Action("Open", &Door::Open);
//   }
#pragma once

#include <tuple>
#include <type_traits>

#include "engine/scene/codec.h"
#include "engine/scene/type_info.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

// How an operation's parameter is held between the loading of its event list and the call.
template <class T>
struct Argument {
  using Held = T;
  static const T& Pass(const T& held) { return held; }
};
template <>
struct Argument<std::string_view> : Argument<std::string> {};
template <std::derived_from<Entity> T>
struct Argument<T> {
  using Held = Ref<T>;
  static T& Pass(Held held) { return *held; }
};

struct NoCheck {
  void operator()(auto&&...) const {}
};

template <class B>
B* DescribedType(void (*)(Schema<B>&));

}  // namespace Detail

template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(info) {}

  // Takes over the fields and operations of a base class.
  template <class B>
  void Base() {
    info_.Inherit(TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
  }

  template <class F, class Owner>
  void Field(std::string name, F Owner::*member) {
    Custom(std::move(name),
           [member](T& self, const Value& value, Reader& reader) { Read(value, self.*member, reader); });
  }

  // A field, one text or a list of them, that the player sees translated.
  template <class F, class Owner>
  void Text(std::string name, F Owner::*member) {
    Custom(std::move(name), [member](T& self, const Value& value, Reader& reader) {
      Read(value, self.*member, reader);
      for (const Value& item : value.List()) NoteTranslatable(item.text, item);
    });
  }

  // Like Field and Text, but content must give a value that is not empty.
  template <class F, class Owner>
  void Required(std::string name, F Owner::*member) {
    Field(std::move(name), member);
    info_.fields.back().isRequired = true;
  }
  template <class F, class Owner>
  void RequiredText(std::string name, F Owner::*member) {
    Text(std::move(name), member);
    info_.fields.back().isRequired = true;
  }

  // A field that `read(T&, const Value&, Reader&)` takes in its own way.
  template <class Function>
  void Custom(std::string name, Function read) {
    info_.fields.push_back({std::move(name), [read](void* self, const Value& value, Reader& reader) {
                              read(*static_cast<T*>(self), value, reader);
                            }});
  }

  // An operation for event lists: a method, or a function (`+[](T&, ...) {}`) that takes the target first.
  // One name may be listed for several numbers of arguments. `check(T&, arguments...)` runs at load and
  // throws to refuse.
  template <class R, class Owner, class... Args, class Check = Detail::NoCheck>
  void Action(std::string name, R (Owner::*method)(Args...), Check check = {}) {
    AddAction<std::remove_cvref_t<Args>...>(std::move(name), method, check,
                                            std::index_sequence_for<Args...>());
  }
  template <class R, class... Args, class Check = Detail::NoCheck>
  void Action(std::string name, R (*function)(T&, Args...), Check check = {}) {
    AddAction<std::remove_cvref_t<Args>...>(std::move(name), function, check,
                                            std::index_sequence_for<Args...>());
  }

  // `key: value` on an object adds this component with `field` set; with no field, the value is all its
  // fields.
  void Shorthand(std::string key, std::string field = {}) {
    info_.shorthands.push_back({std::move(key), std::move(field), true});
  }
  // `field: value` on an object sets that field of this component, where the object has one.
  void Option(const std::string& field) { info_.shorthands.push_back({field, field, false}); }

 private:
  template <class... Args, class Function, class Check, size_t... I>
  void AddAction(std::string name, Function function, Check check, std::index_sequence<I...>) {
    const auto bind = [function, check](void* target, [[maybe_unused]] std::span<const Value> values,
                                        [[maybe_unused]] Reader& reader) -> TypeInfo::Call {
      std::tuple<typename Detail::Argument<Args>::Held...> held;
      (Read(values[I], std::get<I>(held), reader), ...);
      check(*static_cast<T*>(target), Detail::Argument<Args>::Pass(std::get<I>(held))...);
      return [=](void* self) {
        std::invoke(function, *static_cast<T*>(self), Detail::Argument<Args>::Pass(std::get<I>(held))...);
      };
    };
    info_.actions.push_back({std::move(name), sizeof...(Args), bind});
  }

  TypeInfo& info_;
};

// A class without a Describe of its own has that of its base, or nothing.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo described;
    [[maybe_unused]] Schema<T> schema(described);
    if constexpr (requires { T::Describe(schema); }) {
      T::Describe(schema);
    } else if constexpr (requires { &T::Describe; }) {
      schema.template Base<std::remove_pointer_t<decltype(Detail::DescribedType(&T::Describe))>>();
    }
    return described;
  }();
  return info;
}

template <class T>
requires requires(Schema<T>& schema) { T::Describe(schema); }
struct Codec<T> {
  static void Read(const Value& value, T& out, Reader& reader) {
    TypeOf<T>().ReadFields(&out, value, reader);
  }
};

// Reads the data file `name` into a record. Throws a ContentError with all its faults.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name) {
  auto asset = std::make_shared<std::remove_const_t<T>>();
  const std::shared_ptr<const Value> document = LoadDocument(name);
  Reader reader;
  Read(*document, *asset, reader);
  reader.RunPostponed();
  reader.ThrowIfFaulty();
  return asset;
}

// A field that names a data file.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& out, Reader&) {
    out = value.IsNull() ? nullptr : LoadAsset<T>(value.FileName());
  }
};

}  // namespace Engine
