// Chat scripts written inside a test, by file name. They replace the built-in ones for as long as the object lives.
//
//   test::InlineScripts scripts;
//   scripts.files["hello"] = R"({"ID": 1, "Contents": [{"Account": 5, "CID": 101, "Text": 1, "Frame": "NORMAL"}]})";
#pragma once

#include <map>

#include "core/record/message_data.h"

namespace test {

struct ScriptFiles : core::ScriptSource {
  std::optional<QByteArray> LoadScript(const QString& name) override {
    const auto file = files.find(name);
    return file != files.end() ? std::optional(file->second) : std::nullopt;
  }

  std::map<QString, QByteArray> files;
};

using InlineScripts = engine::Wired<ScriptFiles>;

}  // namespace test
