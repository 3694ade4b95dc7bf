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
    <!-- Shared by the procedure pages -->
    <message id="IDS_STEP1">
        <source>Step 1</source>
        <translation>Step 1</translation>
    </message>
    <message id="IDS_STEP2">
        <source>Step 2</source>
        <translation>Step 2</translation>
    </message>
    <message id="IDS_STEP3">
        <source>Step 3</source>
        <translation>Step 3</translation>
    </message>
    <message id="IDS_STEP4">
        <source>Step 4</source>
        <translation>Step 4</translation>
    </message>
    <message id="IDS_NEXT">
        <source>Click Next to continue.</source>
        <translation>Click Next to continue.</translation>
    </message>
    <message id="IDS_DONE">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="IDS_NOT_DONE">
        <source>Not done</source>
        <translation>Not done</translation>
    </message>
    <message id="IDS_HEAD_COLOR_1">
        <source>Colour head 1</source>
        <translation>Colour head 1</translation>
    </message>
    <message id="IDS_HEAD_COLOR_2">
        <source>Colour head 2</source>
        <translation>Colour head 2</translation>
    </message>
    <message id="IDS_HEAD_WHITE_1">
        <source>White head 1</source>
        <translation>White head 1</translation>
    </message>
    <message id="IDS_HEAD_WHITE_2">
        <source>White head 2</source>
        <translation>White head 2</translation>
    </message>
    <message id="IDS_HEAD_SPECIAL_1">
        <source>Special ink head 1</source>
        <translation>Special ink head 1</translation>
    </message>
    <message id="IDS_HEAD_SPECIAL_2">
        <source>Special ink head 2</source>
        <translation>Special ink head 2</translation>
    </message>
    <!-- Schedules, clock, IP address, log and head serial numbers -->
    <message id="IDS_HUMID1_1">
        <source>Humidifier schedule</source>
        <translation>Humidifier schedule</translation>
    </message>
    <message id="IDS_HUMID1_2">
        <source>The humidifier can run on a weekly schedule, or without one.</source>
        <translation>The humidifier can run on a weekly schedule, or without one.</translation>
    </message>
    <message id="IDS_RADIO_HUMID1_ENABLE">
        <source>Run the humidifier on a weekly schedule</source>
        <translation>Run the humidifier on a weekly schedule</translation>
    </message>
    <message id="IDS_RADIO_HUMID1_DISABLE">
        <source>No schedule</source>
        <translation>No schedule</translation>
    </message>
    <message id="IDS_HUMID2_1">
        <source>Weekly humidifier times</source>
        <translation>Weekly humidifier times</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_2">
        <source>Time on this computer:</source>
        <translation>Time on this computer:</translation>
    </message>
    <message id="IDS_HUMID2_3">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="IDS_HUMID2_4">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="IDS_HUMID2_5">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="IDS_HUMID2_6">
        <source>Tick the days on which the humidifier runs and enter its start and stop times (HH:MM).</source>
        <translation>Tick the days on which the humidifier runs and enter its start and stop times (HH:MM).</translation>
    </message>
    <message id="IDS_HUMID2_7">
        <source>The printer clock is set to this computer's time when you click Next.</source>
        <translation>The printer clock is set to this computer's time when you click Next.</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_7">
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_1">
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_2">
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_3">
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_4">
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_5">
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message id="IDS_CHECK_HUMID2_6">
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message id="IDS_HUMID3_1">
        <source>Humidifier extension level</source>
        <translation>Humidifier extension level</translation>
    </message>
    <message id="IDS_HUMID3_2">
        <source>Choose how long the humidifier runs on after printing.</source>
        <translation>Choose how long the humidifier runs on after printing.</translation>
    </message>
    <message id="IDS_RADIO_HUMID3_1">
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message id="IDS_RADIO_HUMID3_2">
        <source>Level 2</source>
        <translation>Level 2</translation>
    </message>
    <message id="IDS_RADIO_HUMID3_3">
        <source>Level 3</source>
        <translation>Level 3</translation>
    </message>
    <message id="IDS_HUMID_TO_MAIN">
        <source>The humidifier settings were saved in the printer. Click Next to return to the main menu.</source>
        <translation>The humidifier settings were saved in the printer. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE1_1">
        <source>Circulation schedule</source>
        <translation>Circulation schedule</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE1_2">
        <source>White ink can circulate at set times each day, or without a schedule.</source>
        <translation>White ink can circulate at set times each day, or without a schedule.</translation>
    </message>
    <message id="IDS_RADIO_CIRCULATION_SCHEDULE1_ENABLE">
        <source>Circulate at set times</source>
        <translation>Circulate at set times</translation>
    </message>
    <message id="IDS_RADIO_CIRCULATION_SCHEDULE1_DISABLE">
        <source>No schedule</source>
        <translation>No schedule</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_1">
        <source>Daily circulation times</source>
        <translation>Daily circulation times</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_3">
        <source>Start times (tick the long circulation)</source>
        <translation>Start times (tick the long circulation)</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_4">
        <source>Enter six to eight start times (HH:MM), one to six hours apart, and mark one as the long circulation.</source>
        <translation>Enter six to eight start times (HH:MM), one to six hours apart, and mark one as the long circulation.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_5">
        <source>The printer clock is set to this computer's time when you click Next.</source>
        <translation>The printer clock is set to this computer's time when you click Next.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE1_MESSAGEBOX">
        <source>The circulation schedule was removed from the printer. Click Next to return to the main menu.</source>
        <translation>The circulation schedule was removed from the printer. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX2">
        <source>The circulation schedule was saved in the printer. Click Next to return to the main menu.</source>
        <translation>The circulation schedule was saved in the printer. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_1">
        <source>Printer clock</source>
        <translation>Printer clock</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_3">
        <source>Click Next to set the printer clock to this computer's time.</source>
        <translation>Click Next to set the printer clock to this computer's time.</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_4">
        <source>Check that this computer's clock is right first.</source>
        <translation>Check that this computer's clock is right first.</translation>
    </message>
    <message id="IDS_LOCAL_TIME_SETTING1_MESSAGEBOX">
        <source>The printer clock was set. Click Next to return to the main menu.</source>
        <translation>The printer clock was set. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_IP3_1">
        <source>How does the printer get its IP address?</source>
        <translation>How does the printer get its IP address?</translation>
    </message>
    <message id="IDS_IP3_RADIO1">
        <source>Set the address by hand</source>
        <translation>Set the address by hand</translation>
    </message>
    <message id="IDS_IP3_RADIO2">
        <source>Get an address automatically</source>
        <translation>Get an address automatically</translation>
    </message>
    <message id="IDS_IP1_1">
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message id="IDS_IP1_3">
        <source>IP address:</source>
        <translation>IP address:</translation>
    </message>
    <message id="IDS_IP1_4">
        <source>Subnet mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message id="IDS_IP1_5">
        <source>Default gateway:</source>
        <translation>Default gateway:</translation>
    </message>
    <message id="IDS_IP4_1">
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message id="IDS_IP4_2">
        <source>Enter the printer's host name.</source>
        <translation>Enter the printer's host name.</translation>
    </message>
    <message id="IDS_IP4_3">
        <source>Host name:</source>
        <translation>Host name:</translation>
    </message>
    <message id="IDS_IP4_4">
        <source>Letters, digits, "." and "-" only.</source>
        <translation>Letters, digits, "." and "-" only.</translation>
    </message>
    <message id="IDS_IP_TO_MAIN">
        <source>The network settings were saved in the printer. They take effect when the printer is restarted. Click Next to return to the main menu.</source>
        <translation>The network settings were saved in the printer. They take effect when the printer is restarted. Click Next to return to the main menu.</translation>
    </message>
    <message id="IDS_LOG1_1">
        <source>Save the printer log</source>
        <translation>Save the printer log</translation>
    </message>
    <message id="IDS_LOG1_2">
        <source>Choose the folder for the log file, then click Next.</source>
        <translation>Choose the folder for the log file, then click Next.</translation>
    </message>
    <message id="IDS_BROWSE">
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message id="IDS_LOG1_FAILED">
        <source>The log file cannot be created in this folder.</source>
        <translation>The log file cannot be created in this folder.</translation>
    </message>
    <message id="IDS_LOG2_1">
        <source>Saving the printer log</source>
        <translation>Saving the printer log</translation>
    </message>
    <message id="IDS_LOG2_2">
        <source>Reading the log from the printer. This can take a few minutes.</source>
        <translation>Reading the log from the printer. This can take a few minutes.</translation>
    </message>
    <message id="IDS_LOG2_3">
        <source>The printer log was saved.</source>
        <translation>The printer log was saved.</translation>
    </message>
    <message id="IDS_LOG2_FAILED">
        <source>The printer log could not be read.</source>
        <translation>The printer log could not be read.</translation>
    </message>
    <message id="IDS_VRATING1_1">
        <source>Head serial numbers and V-ratings</source>
        <translation>Head serial numbers and V-ratings</translation>
    </message>
    <message id="IDS_VRATING1_2">
        <source>Choose the head whose serial number and V-rating you want to enter.</source>
        <translation>Choose the head whose serial number and V-rating you want to enter.</translation>
    </message>
    <message id="IDS_VRATING2_1">
        <source>Serial number and V-rating</source>
        <translation>Serial number and V-rating</translation>
    </message>
    <message id="IDS_VRATING2_2">
        <source>Enter the serial number and the V-rating printed on the head's label.</source>
        <translation>Enter the serial number and the V-rating printed on the head's label.</translation>
    </message>
    <message id="IDS_VRATING2_6">
        <source>Head:</source>
        <translation>Head:</translation>
    </message>
    <message id="IDS_VRATING2_5">
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
    <message id="IDS_VRATING2_3">
        <source>V-rating:</source>
        <translation>V-rating:</translation>
    </message>
    <message id="IDS_VRATING_TO_MAIN">
        <source>Every head's serial number and V-rating was saved. Click Next to return to the main menu.</source>
        <translation>Every head's serial number and V-rating was saved. Click Next to return to the main menu.</translation>
    </message>
</context>
</TS>
