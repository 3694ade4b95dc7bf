<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>maintenance</name>
    <message id="IDS_APP_TITLE">
        <source>Maintenance Tool</source>
        <translation>Maintenance Tool</translation>
    </message>
    <message id="IDS_BTN_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_BTN_BACK">
        <source>&lt; Back</source>
        <translation>&lt; Back</translation>
    </message>
    <message id="IDS_BTN_NEXT">
        <source>Next &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message id="IDS_BTN_FINISH">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="IDS_MAIN_1">
        <source>Connect the printer to this computer and turn it on.</source>
        <translation>Connect the printer to this computer and turn it on.</translation>
    </message>
    <message id="IDS_MAIN_2">
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message id="IDS_BTN_RESEARCH">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="IDS_MAIN_3">
        <source>Choose a maintenance procedure and click Next.</source>
        <translation>Choose a maintenance procedure and click Next.</translation>
    </message>
    <message id="IDS_RADIO_VRATING">
        <source>Head serial numbers and V-ratings</source>
        <translation>Head serial numbers and V-ratings</translation>
    </message>
    <message id="IDS_MAIN_8">
        <source>Enter the serial number and V-rating of a replaced print head.</source>
        <translation>Enter the serial number and V-rating of a replaced print head.</translation>
    </message>
    <message id="IDS_RADIO_COLOR">
        <source>Colour adjustment</source>
        <translation>Colour adjustment</translation>
    </message>
    <message id="IDS_MAIN_14">
        <source>Prints a check pattern and corrects the ink density of each head.</source>
        <translation>Prints a check pattern and corrects the ink density of each head.</translation>
    </message>
    <message id="IDS_RADIO_FIRE">
        <source>Firing adjustment</source>
        <translation>Firing adjustment</translation>
    </message>
    <message id="IDS_MAIN_4">
        <source>Prints a check pattern and corrects the firing timing of each head.</source>
        <translation>Prints a check pattern and corrects the firing timing of each head.</translation>
    </message>
    <message id="IDS_RADIO_SAME">
        <source>Head alignment</source>
        <translation>Head alignment</translation>
    </message>
    <message id="IDS_MAIN_13">
        <source>Aligns the two heads of the same ink with each other.</source>
        <translation>Aligns the two heads of the same ink with each other.</translation>
    </message>
    <message id="IDS_RADIO_IMPACT">
        <source>Platen feeding</source>
        <translation>Platen feeding</translation>
    </message>
    <message id="IDS_MAIN_9">
        <source>Corrects the feeding of the platen in both directions.</source>
        <translation>Corrects the feeding of the platen in both directions.</translation>
    </message>
    <message id="IDS_RADIO_POS">
        <source>Print position</source>
        <translation>Print position</translation>
    </message>
    <message id="IDS_MAIN_5">
        <source>Aligns the white print with the colour and special-ink print.</source>
        <translation>Aligns the white print with the colour and special-ink print.</translation>
    </message>
    <message id="IDS_RADIO_IP">
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message id="IDS_MAIN_6">
        <source>Sets the printer's IP address and host name (USB connection only).</source>
        <translation>Sets the printer's IP address and host name (USB connection only).</translation>
    </message>
    <message id="IDS_RADIO_LOG">
        <source>Log download</source>
        <translation>Log download</translation>
    </message>
    <message id="IDS_MAIN_7">
        <source>Saves the printer's log into a file.</source>
        <translation>Saves the printer's log into a file.</translation>
    </message>
    <message id="IDS_RADIO_LOCAL_TIME_SETTING">
        <source>Printer clock</source>
        <translation>Printer clock</translation>
    </message>
    <message id="IDS_MAIN_11">
        <source>Sets the printer's clock to this computer's time.</source>
        <translation>Sets the printer's clock to this computer's time.</translation>
    </message>
    <message id="IDS_RADIO_CIRCULATION_SCHEDULE">
        <source>Ink circulation schedule</source>
        <translation>Ink circulation schedule</translation>
    </message>
    <message id="IDS_MAIN_12">
        <source>Sets the times at which the printer circulates the white ink.</source>
        <translation>Sets the times at which the printer circulates the white ink.</translation>
    </message>
    <message id="IDS_RADIO_HUMID">
        <source>Humidifier schedule</source>
        <translation>Humidifier schedule</translation>
    </message>
    <message id="IDS_MAIN_10">
        <source>Sets the days and hours in which the humidifier runs.</source>
        <translation>Sets the days and hours in which the humidifier runs.</translation>
    </message>
    <message id="IDS_ERR_MAINTE">
        <source>The printer cannot enter maintenance mode now. Wait until it is idle and try again.</source>
        <translation>The printer cannot enter maintenance mode now. Wait until it is idle and try again.</translation>
    </message>
    <message id="IDS_ERR_DEVICE">
        <source>The printer reported a device error.</source>
        <translation>The printer reported a device error.</translation>
    </message>
    <message id="IDS_ERR_EEPROM_WRITE">
        <source>The printer could not store the setting.</source>
        <translation>The printer could not store the setting.</translation>
    </message>
    <message id="IDS_IP1_FAILED1">
        <source>The printer did not accept the IP address settings.</source>
        <translation>The printer did not accept the IP address settings.</translation>
    </message>
    <message id="IDS_IP1_FAILED2">
        <source>The printer did not accept the host name.</source>
        <translation>The printer did not accept the host name.</translation>
    </message>
    <message id="IDS_ERR_TIME">
        <source>The printer did not accept the time.</source>
        <translation>The printer did not accept the time.</translation>
    </message>
    <message id="IDS_ERR_UNEXPECTED_ERROR">
        <source>The printer cannot be reached. Check its connection and that it is turned on.</source>
        <translation>The printer cannot be reached. Check its connection and that it is turned on.</translation>
    </message>
    <message id="IDS_EER_COMMUNICATION">
        <source>Communication with the printer failed. Check the cable or network and try again.</source>
        <translation>Communication with the printer failed. Check the cable or network and try again.</translation>
    </message>
    <message id="IDS_ERR_USB_BUSY">
        <source>The printer's USB port is in use by another program.</source>
        <translation>The printer's USB port is in use by another program.</translation>
    </message>
    <message id="IDS_IP_CHKVER">
        <source>The printer's firmware does not support this setting.</source>
        <translation>The printer's firmware does not support this setting.</translation>
    </message>
    <message id="IDS_IP1_2">
        <source>The address entered is not valid.</source>
        <translation>The address entered is not valid.</translation>
    </message>
    <message id="IDS_POS_ERR_1">
        <source>The value entered is out of range.</source>
        <translation>The value entered is out of range.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX1">
        <source>A circulation time is not valid.</source>
        <translation>A circulation time is not valid.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3">
        <source>Two circulation times are the same.</source>
        <translation>Two circulation times are the same.</translation>
    </message>
    <message id="IDS_ERR_HEADNO">
        <source>The serial number entered is not valid.</source>
        <translation>The serial number entered is not valid.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX4">
        <source>Circulation times must be at least one hour apart.</source>
        <translation>Circulation times must be at least one hour apart.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX5">
        <source>Set at least one circulation time.</source>
        <translation>Set at least one circulation time.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX6">
        <source>At most one long circulation can be set.</source>
        <translation>At most one long circulation can be set.</translation>
    </message>
    <message id="IDS_HUMID2_MESSAGE1">
        <source>A humidifier time is not valid.</source>
        <translation>A humidifier time is not valid.</translation>
    </message>
    <message id="IDS_HUMID2_MESSAGE2">
        <source>The stop time must come after the start time.</source>
        <translation>The stop time must come after the start time.</translation>
    </message>
    <message id="IDS_ERR_BUG">
        <source>The operation failed.</source>
        <translation>The operation failed.</translation>
    </message>
</context>
</TS>
