<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>firmware</name>
    <message id="IDS_APP_TITLE">
        <source>Firmware Updater</source>
        <translation>Firmware Updater</translation>
    </message>
    <message id="IDS_FSEL_1">
        <source>Choose the firmware file (.qwf) to send to the printer.</source>
        <translation>Choose the firmware file (.qwf) to send to the printer.</translation>
    </message>
    <message id="IDS_FSEL_FILE">
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message id="IDS_FIRST_1">
        <source>Firmware version of the file: %1.%2.%3</source>
        <translation>Firmware version of the file: %1.%2.%3</translation>
    </message>
    <message id="IDS_FIRST_3">
        <source>The printer's firmware components are compared with this file next; only components newer than the printer's are sent.</source>
        <translation>The printer's firmware components are compared with this file next; only components newer than the printer's are sent.</translation>
    </message>
    <message id="IDS_FIRST_4">
        <source>Do not turn the printer off or disconnect it while the firmware is sent.</source>
        <translation>Do not turn the printer off or disconnect it while the firmware is sent.</translation>
    </message>
    <message id="IDS_FIRST_5">
        <source>Make sure that no job is printing and that the printer shows its ready screen.</source>
        <translation>Make sure that no job is printing and that the printer shows its ready screen.</translation>
    </message>
    <message id="IDS_FIRST_6">
        <source>Close other programs that talk to the printer (status monitors, maintenance tools).</source>
        <translation>Close other programs that talk to the printer (status monitors, maintenance tools).</translation>
    </message>
    <message id="IDS_FIRST_8">
        <source>Click Next to choose the printer.</source>
        <translation>Click Next to choose the printer.</translation>
    </message>
    <message id="IDS_PSEL_1">
        <source>Choose the printer to update.</source>
        <translation>Choose the printer to update.</translation>
    </message>
    <message id="IDS_PSEL_2">
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message id="IDS_PSEL_3">
        <source>If your printer is not listed, check its cable or network and click Search again.</source>
        <translation>If your printer is not listed, check its cable or network and click Search again.</translation>
    </message>
    <message id="IDS_BTN_RESCAN">
        <source>Search again</source>
        <translation>Search again</translation>
    </message>
    <message id="IDS_1TIME_1">
        <source>These components of the printer's firmware will be updated. Click Next to send them.</source>
        <translation>These components of the printer's firmware will be updated. Click Next to send them.</translation>
    </message>
    <message id="IDS_1TIME_2">
        <source>Components to update:</source>
        <translation>Components to update:</translation>
    </message>
    <message id="IDS_1TIME_3">
        <source>Components that stay as they are:</source>
        <translation>Components that stay as they are:</translation>
    </message>
    <message id="IDS_RESTART_MANUAL">
        <source>When the transfer has finished, turn the printer off and on again as its panel asks.</source>
        <translation>When the transfer has finished, turn the printer off and on again as its panel asks.</translation>
    </message>
    <message id="IDS_NOTE_XP">
        <source>Sending takes a few minutes; the window waits until the printer has received everything.</source>
        <translation>Sending takes a few minutes; the window waits until the printer has received everything.</translation>
    </message>
    <message id="IDS_FIRMUP3_1">
        <source>The firmware has been sent to the printer.</source>
        <translation>The firmware has been sent to the printer.</translation>
    </message>
    <message id="IDS_FIRMUP3_2">
        <source>Wait until the printer's panel says that the update is complete.</source>
        <translation>Wait until the printer's panel says that the update is complete.</translation>
    </message>
    <message id="IDS_FIRMUP3_3">
        <source>Then turn the printer off, wait a few seconds and turn it on again.</source>
        <translation>Then turn the printer off, wait a few seconds and turn it on again.</translation>
    </message>
    <message id="IDS_FIRMUP3_4">
        <source>When the printer is ready again, tick the box below and click Next to check the update.</source>
        <translation>When the printer is ready again, tick the box below and click Next to check the update.</translation>
    </message>
    <message id="IDS_CHECK_DONE">
        <source>The printer has been restarted</source>
        <translation>The printer has been restarted</translation>
    </message>
    <message id="IDS_SUCCESS">
        <source>The firmware update has finished successfully.</source>
        <translation>The firmware update has finished successfully.</translation>
    </message>
    <message id="IDS_ALREADY400">
        <source>The printer's firmware is already up to date: nothing in this file is newer.</source>
        <translation>The printer's firmware is already up to date: nothing in this file is newer.</translation>
    </message>
    <message id="IDS_FAILED">
        <source>The firmware update did not take: some components are still older than the file's. Restart the printer and try again.</source>
        <translation>The firmware update did not take: some components are still older than the file's. Restart the printer and try again.</translation>
    </message>
    <message id="IDS_FIRM_MAIN">
        <source>Main firmware</source>
        <translation>Main firmware</translation>
    </message>
    <message id="IDS_FIRM_ACTUATOR">
        <source>Actuator firmware</source>
        <translation>Actuator firmware</translation>
    </message>
    <message id="IDS_FIRM_MESSAGE">
        <source>Message data</source>
        <translation>Message data</translation>
    </message>
    <message id="IDS_FIRM_TEST">
        <source>Test print data</source>
        <translation>Test print data</translation>
    </message>
    <message id="IDS_FIRM_HEAD">
        <source>Head firmware</source>
        <translation>Head firmware</translation>
    </message>
    <message id="IDS_FIRM_LCD">
        <source>LCD firmware</source>
        <translation>LCD firmware</translation>
    </message>
    <message id="IDS_ERR_MAINTE">
        <source>The printer cannot take the update now. Finish or cancel what it is doing, then try again.</source>
        <translation>The printer cannot take the update now. Finish or cancel what it is doing, then try again.</translation>
    </message>
    <message id="IDS_ERR_USB_BUSY">
        <source>The printer's USB port is in use by another program. Close it and try again.</source>
        <translation>The printer's USB port is in use by another program. Close it and try again.</translation>
    </message>
    <message id="IDS_ERR_EEPROM_WRITE">
        <source>The printer could not store the data.</source>
        <translation>The printer could not store the data.</translation>
    </message>
    <message id="IDS_ERR_UNEXPECTED_ERROR">
        <source>The printer could not be opened, or this computer refused the request: the printer was not found, is not supported or not connected, access to it was denied, or memory or a system service failed.</source>
        <translation>The printer could not be opened, or this computer refused the request: the printer was not found, is not supported or not connected, access to it was denied, or memory or a system service failed.</translation>
    </message>
    <message id="IDS_ERR_COMMU_1">
        <source>Communication with the printer failed, or the printer answered with an error. Check that it is turned on and connected, then start again.</source>
        <translation>Communication with the printer failed, or the printer answered with an error. Check that it is turned on and connected, then start again.</translation>
    </message>
    <message id="IDS_ERR_NOTQWF">
        <source>The chosen file is not a valid firmware file for this printer: its model, format or checksum is wrong, or it cannot be read.</source>
        <translation>The chosen file is not a valid firmware file for this printer: its model, format or checksum is wrong, or it cannot be read.</translation>
    </message>
    <message id="IDS_ERR_SUPPORT">
        <source>This printer model is not supported by this firmware updater.</source>
        <translation>This printer model is not supported by this firmware updater.</translation>
    </message>
</context>
</TS>
