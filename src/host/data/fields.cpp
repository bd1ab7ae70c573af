/*
 * Sets a subject's fields from JSON, or copies them from one subject to another, without knowing
 * its type. A describer reports each field to a `FieldList`, which pairs the name and address with
 * the functions that read and copy that type. Lists share one per-run stack and must end in the
 * reverse of the order in which they began, as nested scopes do.
 */
#include "host/data/fields.h"

#include "host/core/per_run.h"
#include "host/core/text.h"

namespace host::detail {
namespace {

// Points into the subject, so the subject must stay in place while the field is in use.
struct Field {
  std::string_view name;
  void* value;
  const FieldType* type;
};

/// Holds the fields of the subjects being read or copied, which nest. Kept warm between uses.
struct FieldStack {
  std::vector<Field> fields;
};

/// One subject's fields, on top of the stack for as long as this lives.
class FieldList final : public Fields {
 public:
  FieldList(void* subject, Describer describe) { describe(subject, *this); }
  FieldList(const FieldList&) = delete;
  FieldList& operator=(const FieldList&) = delete;
  ~FieldList() override { stack_.resize(first_); }

  std::size_t Count() const { return count_; }
  // Returns a copy, since reading a nested subject may grow the stack and move its elements.
  Field operator[](std::size_t index) const { return stack_[first_ + index]; }

  std::string Names() const {
    std::string names;
    for (std::size_t i = 0; i < count_; ++i) {
      names.append(i > 0 ? ", " : "").append((*this)[i].name);
    }
    return names.empty() ? "none" : names;
  }

 private:
  void Visit(std::string_view name, void* value, const FieldType& type) override {
    stack_.push_back({name, value, &type});
    ++count_;
  }

  // The order of these members matters: `first_` needs `stack_`, and must note its size before the
  // constructor's body pushes any field.
  std::vector<Field>& stack_ = PerRun<FieldStack>().fields;
  std::size_t first_ = stack_.size();
  std::size_t count_ = 0;
};

template <class V>
void ReadVector(const Json& json, V& value) {
  // One number fills all axes: 2 gives (2, 2, 2) for a `Vec3`.
  if (json.IsNumber()) {
    value = V(json.Float());
    return;
  }
  if (!json.IsList() || std::ssize(json.Items()) != V::length()) {
    json.Fail(Format("expected a list of {} numbers", V::length()));
  }
  int axis = 0;
  for (const Json& item : json.Items()) value[axis++] = item.Float();
}

}  // namespace

// Fields without a key in the JSON keep their values.
void ReadFields(const Json& json, void* subject, Describer describe, const std::type_info& type,
                Linker& linker, std::string_view skipped) {
  const FieldList fields(subject, describe);
  for (const auto& [key, value] : json.Members()) {
    if (!skipped.empty() && key == skipped) continue;
    std::size_t index = 0;
    while (index < fields.Count() && fields[index].name != key) ++index;
    if (index == fields.Count()) {
      value.Fail(Format("{} has no field \"{}\"; its fields are: {}", ShortTypeName(type), key,
                        fields.Names()));
    }
    fields[index].type->read(value, fields[index].value, linker);
  }
}

// Fields are paired by position, so the describer must list the same ones in the same order for
// both subjects.
void CopyFields(void* from, void* to, Describer describe) {
  const FieldList originals(from, describe);
  const FieldList copies(to, describe);
  for (std::size_t i = 0; i < std::min(originals.Count(), copies.Count()); ++i) {
    copies[i].type->copy(originals[i].value, copies[i].value);
  }
}

void Read(const Json& json, bool& value) { value = json.Bool(); }
void Read(const Json& json, int& value) { value = json.Int(); }
void Read(const Json& json, float& value) { value = json.Float(); }
void Read(const Json& json, std::string& value) { value = json.Text(); }
void Read(const Json& json, Vec2& value) { ReadVector(json, value); }
void Read(const Json& json, Vec3& value) { ReadVector(json, value); }
void Read(const Json& json, Vec4& value) { ReadVector(json, value); }

void Read(const Json& json, Color& value) {
  // A list needs all four channels, whereas the hex form may leave out alpha.
  if (json.IsList()) {
    Vec4 channels;
    ReadVector(json, channels);
    value = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  const std::string_view text = json.Text();
  const auto color = text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
  if (!color) json.Fail("expected a colour such as \"#86CC52\" or [0.5, 0.8, 0.3, 1]");
  value = *color;
}

}  // namespace host::detail
