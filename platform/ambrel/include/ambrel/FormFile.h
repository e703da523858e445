// Our form files: a short line-based text format naming a form's caption, size and items (id,
// name, kind, position, German label, tab order, layer, page, radio group). FORMFILES.md
// describes the format; this reader turns a file into item descriptions for the form model.
// Positions and sizes are dialog units of the dialog font (see CNDialogUnits).
#pragma once
#include <string>
#include <vector>

enum class CNItemKind { Static, Edit, Check, Radio, Button, List, Combo, Group };

struct CNItemSpec {
    int m_nID = 0;
    std::string m_Name;  // the name code uses for the id (generated header); may be empty
    CNItemKind m_Kind = CNItemKind::Static;
    int m_X = 0, m_Y = 0, m_W = 0, m_H = 0;
    std::string m_Label;
    int m_nTab = 0;    // tab order; items without one follow in file order
    int m_nLayer = 0;  // 0: always shown; n: shown while layer n is shown
    int m_nPage = 0;   // page of a paged form (0 on single-page forms)
    int m_nGroup = 0;  // radio group: marking one radio clears the others of the group
    bool m_bHidden = false;
    bool m_bDisabled = false;
    bool m_bEditable = false;  // list rows editable in place
    bool m_bMultiline = false;
    bool m_bDefault = false;             // default button
    std::vector<std::string> m_Choices;  // combo box choices
};

struct CNFormSpec {
    std::string m_Caption;
    int m_W = 0, m_H = 0;
    std::vector<CNItemSpec> m_Items;
};

// The folder that "*NAME.RRC" stands for. The module sets it when it starts; the environment
// variable VARNEL_FORMS overrides it.
void CNSetFormFolder(const std::string& folder);
std::string CNGetFormFolder();
// "*NAME.RRC" -> "<form folder>/NAME.RRC"; any other name is a path as given.
std::string CNResolveFormFile(const std::string& name);

// Reads a form file. False with a message naming the file and line when it cannot be read or
// holds a line that is not in the format.
bool CNReadFormFile(const std::string& path, CNFormSpec& out, std::string& error);
bool CNParseForm(const std::string& text, CNFormSpec& out, std::string& error);
// Largest width, height or position the reader accepts (dialog units).
constexpr int kCNMaxFormSize = 2000;
const char* CNItemKindName(CNItemKind kind);
