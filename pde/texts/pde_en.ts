<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>pde</name>
    <message id="ZRMainSetting">
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message id="ZRInkSetting">
        <source>Ink</source>
        <translation>Ink</translation>
    </message>
    <message id="ZRAdvancedSetting">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="ZRMachineSetting">
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message id="MODE">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="COLOR">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="WHITE">
        <source>White</source>
        <translation>White</translation>
    </message>
    <message id="BLACKONLY">
        <source> (black only)</source>
        <translation> (black only)</translation>
    </message>
    <message id="NORMAL">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="SPECIAL">
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message id="WMAX">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="Error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="ErrorPageSize">
        <source>Choose a platen (page size) of this printer before printing.</source>
        <translation>Choose a platen (page size) of this printer before printing.</translation>
    </message>
    <message id="ErrorFileViewer">
        <source>This queue writes job files for the job-file viewer. Start PYM6SPFileViewer, then print again.</source>
        <translation>This queue writes job files for the job-file viewer. Start PYM6SPFileViewer, then print again.</translation>
    </message>
    <message id="PdeHostTitle">
        <source>Print options of %1</source>
        <translation>Print options of %1</translation>
    </message>
    <message id="Platen">
        <source>Platen:</source>
        <translation>Platen:</translation>
    </message>
    <message id="SummaryOption">
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message id="SummaryValue">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="Help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="Print">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="ErrorSave">
        <source>The options could not be saved as the queue's defaults: %1</source>
        <translation>The options could not be saved as the queue's defaults: %1</translation>
    </message>
    <message id="ErrorPrint">
        <source>The file could not be printed: %1</source>
        <translation>The file could not be printed: %1</translation>
    </message>
    <message id="ErrorQueue">
        <source>Cannot open the print queue %1: %2</source>
        <translation>Cannot open the print queue %1: %2</translation>
    </message>
    <message id="PdeHostUsage">
        <source>Usage: PdeHost QUEUE [FILE]</source>
        <translation>Usage: PdeHost QUEUE [FILE]</translation>
    </message>
    <message id="PdeHostName">
        <source>PdeHost</source>
        <translation>PdeHost</translation>
    </message>
    <message id="Saved">
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message id="PrintFile">
        <source>File to print: %1</source>
        <translation>File to print: %1</translation>
    </message>
    <message id="PrintFileMissing">
        <source>File to print: %1 does not exist; Print stays off.</source>
        <translation>File to print: %1 does not exist; Print stays off.</translation>
    </message>
    <message id="HelpMissing">
        <source>The help cannot be opened: UsefulLauncher, which opens it, is not installed.</source>
        <translation>The help cannot be opened: UsefulLauncher, which opens it, is not installed.</translation>
    </message>
</context>
</TS>
