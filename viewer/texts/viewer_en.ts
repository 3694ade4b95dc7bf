<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>viewer</name>
    <message id="IDS_APP_TITLE">
        <source>Job File Viewer</source>
        <translation>Job File Viewer</translation>
    </message>
    <message id="IDS_BUTTON_PRINTFILE">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="IDS_BUTTON_LOADFILE">
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message id="IDS_BUTTON_SAVE">
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message id="IDS_BUTTON_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDS_BUTTON_DETAIL">
        <source>Details...</source>
        <translation>Details...</translation>
    </message>
    <message id="IDS_BUTTON_SENDING">
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message id="IDS_BUTTON_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_BUTTON_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_STATIC_LAYER">
        <source>Layer:</source>
        <translation>Layer:</translation>
    </message>
    <message id="IDS_STATIC_UNDER">
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message id="IDS_CHECK_VIEW_W">
        <source>White ink only</source>
        <translation>White ink only</translation>
    </message>
    <message id="IDS_CHECK_VIEW_SP">
        <source>Special inks only</source>
        <translation>Special inks only</translation>
    </message>
    <message id="IDS_SELECTPRINTER">
        <source>Select a printer</source>
        <translation>Select a printer</translation>
    </message>
    <message id="IDS_DETAIL_TITLE">
        <source>Job details</source>
        <translation>Job details</translation>
    </message>
    <message id="IDS_LIST_ITEM">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="IDS_LIST_VAULE">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="IDS_EDIT_MAX">
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message id="IDS_EDIT_TOTAL">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="IDS_ERR_OFFLINE">
        <source>No printer that can print this job is online.</source>
        <translation>No printer that can print this job is online.</translation>
    </message>
    <message id="IDS_ERR_TOOMANY">
        <source>More than 10 printers can print this job. Remove some of their print queues and try again.</source>
        <translation>More than 10 printers can print this job. Remove some of their print queues and try again.</translation>
    </message>
    <message id="IDS_NOT_SELECTED">
        <source>No printer was selected. The job was not sent.</source>
        <translation>No printer was selected. The job was not sent.</translation>
    </message>
    <message id="IDS_ERR_VQP_DATA">
        <source>The job file cannot be read. It is not a complete job file.</source>
        <translation>The job file cannot be read. It is not a complete job file.</translation>
    </message>
    <message id="IDS_ERR_SEND">
        <source>The job could not be sent to the printer.</source>
        <translation>The job could not be sent to the printer.</translation>
    </message>
    <message id="IDS_ERR_SAVEFOLDER">
        <source>A folder of that name exists. Choose another name.</source>
        <translation>A folder of that name exists. Choose another name.</translation>
    </message>
    <message id="IDS_ERR_SAVE">
        <source>The job could not be saved. It stays open.</source>
        <translation>The job could not be saved. It stays open.</translation>
    </message>
    <message id="IDS_STATIC_JOBNAME">
        <source>Job name</source>
        <translation>Job name</translation>
    </message>
    <message id="IDS_STATIC_DATE">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="IDS_STATIC_PLATEN">
        <source>Platen</source>
        <translation>Platen</translation>
    </message>
    <message id="IDS_STATIC_HEIGHT">
        <source>Platen height</source>
        <translation>Platen height</translation>
    </message>
    <message id="IDS_STATIC_MODE">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="IDS_STATIC_COLORMODE">
        <source>Colour mode</source>
        <translation>Colour mode</translation>
    </message>
    <message id="IDS_STATIC_ECO">
        <source>Eco mode</source>
        <translation>Eco mode</translation>
    </message>
    <message id="IDS_STATIC_RESOLUTION">
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message id="IDS_STATIC_INKSET">
        <source>Ink set</source>
        <translation>Ink set</translation>
    </message>
    <message id="IDS_STATIC_SPECIAL">
        <source>Special inks</source>
        <translation>Special inks</translation>
    </message>
    <message id="IDS_STATIC_WHITENESS">
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message id="IDS_STATIC_CURVE">
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message id="IDS_STATIC_TIME">
        <source>Print time</source>
        <translation>Print time</translation>
    </message>
    <message id="IDS_STATIC_MAX">
        <source>White ink maximum</source>
        <translation>White ink maximum</translation>
    </message>
    <message id="IDS_STATIC_COLOR">
        <source>Colour ink volume</source>
        <translation>Colour ink volume</translation>
    </message>
    <message id="IDS_STATIC_GROWBLACK">
        <source>Enhance black</source>
        <translation>Enhance black</translation>
    </message>
    <message id="IDS_STATIC_DIVIDE">
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
    <message id="IDS_STATIC_SPAN">
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message id="IDS_STATIC_PAUSE">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="IDS_STATIC_BLACKINK">
        <source>Black ink</source>
        <translation>Black ink</translation>
    </message>
    <message id="IDS_STATIC_MULTIPASS">
        <source>Multiple pass</source>
        <translation>Multiple pass</translation>
    </message>
    <message id="IDS_STATIC_TRANSPAENT">
        <source>Transparent colour</source>
        <translation>Transparent colour</translation>
    </message>
    <message id="IDS_STATIC_TOLEANCE">
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="IDS_STATIC_WHITEMIN">
        <source>White ink minimum</source>
        <translation>White ink minimum</translation>
    </message>
    <message id="IDS_STATIC_CHOKE">
        <source>Choke</source>
        <translation>Choke</translation>
    </message>
    <message id="IDS_STATIC_NONBLEED">
        <source>Non-bleed</source>
        <translation>Non-bleed</translation>
    </message>
    <message id="IDS_STATIC_SATURATION">
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message id="IDS_STATIC_BRIGHTNESS">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="IDS_STATIC_CONTRAST">
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message id="IDS_STATIC_CYAN">
        <source>Cyan balance</source>
        <translation>Cyan balance</translation>
    </message>
    <message id="IDS_STATIC_MAGENTA">
        <source>Magenta balance</source>
        <translation>Magenta balance</translation>
    </message>
    <message id="IDS_STATIC_YELLOW">
        <source>Yellow balance</source>
        <translation>Yellow balance</translation>
    </message>
    <message id="IDS_STATIC_BLACK">
        <source>Black balance</source>
        <translation>Black balance</translation>
    </message>
    <message id="IDS_STATIC_ORANGE">
        <source>Orange balance</source>
        <translation>Orange balance</translation>
    </message>
    <message id="IDS_STATIC_GREEN">
        <source>Green balance</source>
        <translation>Green balance</translation>
    </message>
    <message id="IDS_STATIC_FLPINK">
        <source>Fluorescent pink balance</source>
        <translation>Fluorescent pink balance</translation>
    </message>
    <message id="IDS_STATIC_FLYELLOW">
        <source>Fluorescent yellow balance</source>
        <translation>Fluorescent yellow balance</translation>
    </message>
    <message id="IDS_STATIC_UNIDIRECTION">
        <source>Uni-directional</source>
        <translation>Uni-directional</translation>
    </message>
    <message id="IDS_STATIC_INK_CMYK">
        <source>Colour ink</source>
        <translation>Colour ink</translation>
    </message>
    <message id="IDS_STATIC_INK_W">
        <source>White ink</source>
        <translation>White ink</translation>
    </message>
    <message id="IDS_STATIC_PRINT">
        <source>Prints</source>
        <translation>Prints</translation>
    </message>
    <message id="IDS_EDIT_ON">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="IDS_EDIT_OFF">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="IDS_EDIT_HEIGHT">
        <source>ABCDEFGH</source>
        <translation>ABCDEFGH</translation>
    </message>
    <message id="IDS_EDIT_UNSPECIFY">
        <source>Not specified</source>
        <translation>Not specified</translation>
    </message>
    <message id="IDS_EDIT_RES0606">
        <source>600 x 600 dpi</source>
        <translation>600 x 600 dpi</translation>
    </message>
    <message id="IDS_EDIT_RES1212">
        <source>1200 x 1200 dpi</source>
        <translation>1200 x 1200 dpi</translation>
    </message>
    <message id="IDS_EDIT_RES1209">
        <source>1200 x 900 dpi</source>
        <translation>1200 x 900 dpi</translation>
    </message>
    <message id="IDS_EDIT_RES1206">
        <source>1200 x 600 dpi</source>
        <translation>1200 x 600 dpi</translation>
    </message>
    <message id="IDS_EDIT_RES1212HQ">
        <source>1200 x 1200 dpi, high quality</source>
        <translation>1200 x 1200 dpi, high quality</translation>
    </message>
    <message id="IDS_EDIT_NATURAL">
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message id="IDS_EDIT_VIBRANT">
        <source>Vibrant</source>
        <translation>Vibrant</translation>
    </message>
    <message id="IDS_EDIT_ECOON">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="IDS_EDIT_ECOOFF">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="IDS_EDIT_CMYKW">
        <source>Colour and white</source>
        <translation>Colour and white</translation>
    </message>
    <message id="IDS_EDIT_MONO">
        <source>Black only</source>
        <translation>Black only</translation>
    </message>
    <message id="IDS_EDIT_CMYK">
        <source>Colour only</source>
        <translation>Colour only</translation>
    </message>
    <message id="IDS_EDIT_WHITE">
        <source>White only</source>
        <translation>White only</translation>
    </message>
    <message id="IDS_EDIT_TIME">
        <source>x </source>
        <translation>x </translation>
    </message>
    <message id="IDS_EDIT_PIECE">
        <source>print</source>
        <translation>print</translation>
    </message>
    <message id="IDS_EDIT_PIECES">
        <source>prints</source>
        <translation>prints</translation>
    </message>
    <message id="IDS_START_FOLDER">
        <source>Cache folder: %1</source>
        <translation>Cache folder: %1</translation>
    </message>
    <message id="IDS_START_WAITING">
        <source>Waiting for the jobs of file-output print queues; each opens in a window of its own.</source>
        <translation>Waiting for the jobs of file-output print queues; each opens in a window of its own.</translation>
    </message>
    <message id="IDS_START_NOT_WAITING">
        <source>Not waiting for jobs: the cache folder cannot be watched.</source>
        <translation>Not waiting for jobs: the cache folder cannot be watched.</translation>
    </message>
    <message id="IDS_START_OPEN">
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message id="IDS_START_QUIT">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
