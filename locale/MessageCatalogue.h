#pragma once

class cls_LOCALMaster;
class cls_LOCALSwitch;
class cls_LocalDefaultFont;

// The program-wide localisation objects.
namespace localization {

cls_LocalDefaultFont &defaultFont();
cls_LOCALMaster &localeMaster();
cls_LOCALSwitch &messageCatalogue();

// Start-up: reads the second-language font and the message catalogue
// AppFolder + "Locale/__Message.txt", and makes the catalogue the one every message box
// takes its texts from. False when the catalogue could not be read (the user was told
// once; messages are then empty).
bool installMessageCatalogue();

} // namespace localization
